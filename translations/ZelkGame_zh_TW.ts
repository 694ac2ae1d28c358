<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source> Ver2.00</source>
        <translation> Ver2.00</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>O K</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelk的遊戲小舖</translation>
    </message>
</context>
<context>
    <name>Arcade</name>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelk的遊戲小舖</translation>
    </message>
    <message>
        <source>既に､起動されています。</source>
        <translation>程式已經在執行中。</translation>
    </message>
    <message>
        <source>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</source>
        <translation>無法建立鎖定檔，程式無法啟動。
原因：%1
檔案：%2</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>無法讀取上次執行留下的鎖定檔，程式無法啟動。
原因：%1
檔案：%2
如果程式沒有在執行，請刪除這個檔案。</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>無法刪除上次執行留下的鎖定檔，程式無法啟動。
原因：%1
檔案：%2
如果程式沒有在執行，請刪除這個檔案。</translation>
    </message>
</context>
<context>
    <name>Bingo</name>
    <message>
        <source>card %1</source>
        <translation>卡片 %1</translation>
    </message>
    <message>
        <source>drawn numbers</source>
        <translation>已開出的號碼</translation>
    </message>
    <message>
        <source>hostess with the ball</source>
        <translation>拿著球的女主持人</translation>
    </message>
    <message>
        <source>リーチ !</source>
        <translation>聽牌！</translation>
    </message>
    <message>
        <source>lines on card %1</source>
        <translation>卡片 %1 的連線</translation>
    </message>
    <message>
        <source>odds of card %1</source>
        <translation>卡片 %1 的賠率</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>%1 號</translation>
    </message>
    <message>
        <source>reach on card %1</source>
        <translation>卡片 %1 聽牌</translation>
    </message>
    <message>
        <source>line on card %1</source>
        <translation>卡片 %1 連線</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>WIN!!</source>
        <translation>WIN!!</translation>
    </message>
    <message>
        <source>LOST!</source>
        <translation>LOST!</translation>
    </message>
    <message>
        <source>stake %2 on card %1</source>
        <translation>卡片 %1 下注 %2</translation>
    </message>
    <message>
        <source>bet table</source>
        <translation>下注表</translation>
    </message>
    <message>
        <source>card %1, odds %2</source>
        <translation>卡片 %1，賠率 %2</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>順 列（×１０）</source>
        <translation>順序（×１０）</translation>
    </message>
    <message>
        <source>組合せ（×３）</source>
        <translation>組合（×３）</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>燈 %1</translation>
    </message>
    <message>
        <source>mode: %1</source>
        <translation>模式：%1</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>預測 %1：%2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>第 %1 張：%2</translation>
    </message>
    <message>
        <source>%1, lamp %2 lit</source>
        <translation>%1，燈 %2 亮起</translation>
    </message>
    <message>
        <source>WIN!!</source>
        <translation>WIN!!</translation>
    </message>
    <message>
        <source>LOST!</source>
        <translation>LOST!</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>下注 %1</translation>
    </message>
    <message>
        <source>BET, pays up to %1</source>
        <translation>BET，彩金最高 %1 倍</translation>
    </message>
</context>
<context>
    <name>Dango</name>
    <message>
        <source>確定</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>track</source>
        <translation>賽道</translation>
    </message>
    <message>
        <source>dog %1</source>
        <translation>%1 號狗</translation>
    </message>
    <message>
        <source>bets</source>
        <translation>下注</translation>
    </message>
    <message>
        <source>result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>odds of %1</source>
        <translation>%1 的賠率</translation>
    </message>
    <message>
        <source>race: %1 and %2</source>
        <translation>前兩名：%1 和 %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>%1 下注 %2</translation>
    </message>
    <message>
        <source>pays %1</source>
        <translation>彩金 %1 倍</translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>face %1</source>
        <translation>%1 點</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>骰子 %1 點</translation>
    </message>
    <message>
        <source>board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>骰子開出 %1 和 %2</translation>
    </message>
    <message>
        <source>%1 and %2, pays %3</source>
        <translation>%1 和 %2，彩金 %3 倍</translation>
    </message>
    <message>
        <source>stake %3 on %1 and %2</source>
        <translation>%1 和 %2 下注 %3</translation>
    </message>
    <message>
        <source>field %1, pays %2</source>
        <translation>%1 區，彩金 %2 倍</translation>
    </message>
    <message>
        <source>stake %2 on field %1</source>
        <translation>%1 區下注 %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1，彩金 %2 倍</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>%1 下注 %2</translation>
    </message>
    <message>
        <source>a die shows 1 to 6</source>
        <translation>骰子點數是 1 到 6</translation>
    </message>
</context>
<context>
    <name>GameMain</name>
    <message>
        <source>ビンゴ</source>
        <translation>賓果</translation>
    </message>
    <message>
        <source>宝探し</source>
        <translation>尋寶</translation>
    </message>
    <message>
        <source>ルーレット</source>
        <translation>輪盤</translation>
    </message>
    <message>
        <source>サイコロ</source>
        <translation>骰子</translation>
    </message>
    <message>
        <source>スロット</source>
        <translation>拉霸</translation>
    </message>
    <message>
        <source>おまけ</source>
        <translation>獎勵</translation>
    </message>
    <message>
        <source>かぶ</source>
        <translation>卡布</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Ver情報</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>ドッグレース</source>
        <translation>賽狗</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>花色</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelk的遊戲小舖</translation>
    </message>
    <message>
        <source>成績を見る (%1)</source>
        <translation>查看戰績（%1）</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>按鍵 %1</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>edge</source>
        <translation>到邊了</translation>
    </message>
    <message>
        <source>No stakes. %1</source>
        <translation>沒有下注。%1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>%1 once the play is over</source>
        <translation>這局結束後才能 %1</translation>
    </message>
    <message>
        <source>%1 once the stakes are played</source>
        <translation>下注玩完後才能 %1</translation>
    </message>
    <message>
        <source>%1 once a stake is made</source>
        <translation>下注後才能 %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>・ ビンゴ</source>
        <translation>• 賓果</translation>
    </message>
    <message>
        <source>・ 宝探し</source>
        <translation>• 尋寶</translation>
    </message>
    <message>
        <source>・ サイコロ</source>
        <translation>• 骰子</translation>
    </message>
    <message>
        <source>・ スロット</source>
        <translation>• 拉霸</translation>
    </message>
    <message>
        <source>・ ルーレット</source>
        <translation>• 輪盤</translation>
    </message>
    <message>
        <source>・ かぶ</source>
        <translation>• 卡布</translation>
    </message>
    <message>
        <source>・ ドッグレース</source>
        <translation>• 賽狗</translation>
    </message>
    <message>
        <source>・ マーク</source>
        <translation>• 花色</translation>
    </message>
    <message>
        <source>・ おまけ</source>
        <translation>• 獎勵</translation>
    </message>
    <message>
        <source>１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。</source>
        <translation>從 1～30 中開出 12 個號碼，依第幾個號碼連成橫線、直線或斜線決定彩金。</translation>
    </message>
    <message>
        <source>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</source>
        <translation>點選裝有寶物的寶箱，可獲得下注金額 2 倍、4 倍……最高 2048 倍的彩金。</translation>
    </message>
    <message>
        <source>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</source>
        <translation>猜兩顆骰子的點數：下注在點數組合或區上，按 START，猜中就有彩金。</translation>
    </message>
    <message>
        <source>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</source>
        <translation>單線拉霸機：三個相同的指定圖案連成一線就有彩金。</translation>
    </message>
    <message>
        <source>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</source>
        <translation>猜燈會停在哪個數字；猜中的彩金是下注乘以該數字。（0 算沒中）</translation>
    </message>
    <message>
        <source>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</source>
        <translation>奧伊喬卡布，用 2～3 張牌：點數 9 以下且比莊家大就贏。（只算個位數：15 算 5）</translation>
    </message>
    <message>
        <source>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</source>
        <translation>註：莊家拿到 A 和 4 或 A 和 9 時，莊家通殺。
玩家拿到三張同點（2、2、2）一律彩金 5 倍。</translation>
    </message>
    <message>
        <source>良くある競馬の犬版です１～２位を予想して下さい。</source>
        <translation>就像賽馬，只是換成狗來跑：猜哪兩隻狗跑第一、第二。</translation>
    </message>
    <message>
        <source>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</source>
        <translation>猜 5 張牌中 3 張的花色：可以猜組合，也可以猜順序。</translation>
    </message>
    <message>
        <source>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</source>
        <translation>每次 50 BET 買一片拼圖碎片；所有拼圖碎片拼齊後，會出現獎勵圖片。</translation>
    </message>
    <message>
        <source>Enterでこのゲームを開く</source>
        <translation>按 Enter 開啟這個遊戲</translation>
    </message>
    <message>
        <source>・ キー操作</source>
        <translation>• 按鍵操作</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>Kabu</name>
    <message>
        <source>table</source>
        <translation>牌桌</translation>
    </message>
    <message>
        <source>OK hand %1</source>
        <translation>手牌 %1 OK</translation>
    </message>
    <message>
        <source>Again hand %1</source>
        <translation>手牌 %1 補牌</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>%1: %2, total %3</source>
        <translation>%1：%2，共 %3 點</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>莊家</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>手牌 %1</translation>
    </message>
    <message>
        <source>the dealer takes all</source>
        <translation>莊家通殺</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>stake %2 on hand %1</source>
        <translation>手牌 %1 下注 %2</translation>
    </message>
    <message>
        <source>BET hand %1, %2, pays %3</source>
        <translation>BET 手牌 %1，%2，彩金 %3 倍</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>%1〜%2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>メニュー：その番号のゲームを開く</source>
        <translation>選單：開啟該編號的遊戲</translation>
    </message>
    <message>
        <source>（%1）</source>
        <comment>the games the digits open</comment>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two of the games</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Tab / Shift+Tab</source>
        <translation>Tab / Shift+Tab</translation>
    </message>
    <message>
        <source>次のボタンや盤へ／前へ</source>
        <translation>移到下一個按鈕或盤面／上一個</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>方向鍵</translation>
    </message>
    <message>
        <source>盤の中を移動（端では端と知らせる）</source>
        <translation>在盤面內移動（到邊時會提示）</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>押す（賭ける、スタート、宝箱を開ける）</source>
        <translation>按下（下注、開始、打開寶箱）</translation>
    </message>
    <message>
        <source>音のオン／オフ（右クリックのメニューにも）</source>
        <translation>開關音效（右鍵選單也有）</translation>
    </message>
    <message>
        <source>ゲームの窓：選んだ賭けにその数だけ賭ける</source>
        <translation>遊戲視窗：在目前的下注處下注該數量的籌碼</translation>
    </message>
    <message>
        <source>ゲームの窓：テーブルの賭けとクレジットを読み上げる</source>
        <translation>遊戲視窗：朗讀桌上的下注和籌碼</translation>
    </message>
    <message>
        <source>ゲームの窓：最後の結果をもう一度読み上げる</source>
        <translation>遊戲視窗：再朗讀一次上一個結果</translation>
    </message>
    <message>
        <source>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</source>
        <translation>遊戲視窗：離開並回到選單（PLAY OUT）；說明、關於、戰績：關閉</translation>
    </message>
    <message>
        <source>メニュー：成績を見る</source>
        <translation>選單：查看戰績</translation>
    </message>
    <message>
        <source>↓ / ↑</source>
        <translation>↓ / ↑</translation>
    </message>
    <message>
        <source>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</source>
        <translation>說明：下一個項目／上一個項目（逐項朗讀）</translation>
    </message>
    <message>
        <source>PageDown / PageUp</source>
        <translation>PageDown / PageUp</translation>
    </message>
    <message>
        <source>ヘルプ：１画面ずつスクロールする</source>
        <translation>說明：一次捲動一個畫面</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>ヘルプ：先頭／最後までスクロールする</source>
        <translation>說明：捲動到最上方／最下方</translation>
    </message>
    <message>
        <source>1〜6 1〜6 / A〜I</source>
        <translation>1～6 1～6 / A～I</translation>
    </message>
    <message>
        <source>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</source>
        <translation>骰子：按兩個點數移到該組合（按 3、5 移到 3 和 5）；按 A～I 移到該區（在線上時，移到通過該區的線）</translation>
    </message>
    <message>
        <source>ゲームの窓：STARTを押す（どこにいても）</source>
        <translation>遊戲視窗：按下 START（不論焦點在哪裡）</translation>
    </message>
    <message>
        <source>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</source>
        <translation>大小：放大／縮小／原始大小（100～300 %，右鍵選單中也有）</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>成績</source>
        <translation>戰績</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>局數</translation>
    </message>
    <message>
        <source>賭け</source>
        <translation>下注</translation>
    </message>
    <message>
        <source>払い戻し</source>
        <translation>彩金</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>輸贏</translation>
    </message>
    <message>
        <source>還元率</source>
        <translation>返還率</translation>
    </message>
    <message>
        <source>公表値</source>
        <translation>公布值</translation>
    </message>
    <message>
        <source>最高配当</source>
        <translation>最高彩金</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>成績をリセット</source>
        <translation>重設戰績</translation>
    </message>
    <message>
        <source>100クレジットで再開</source>
        <translation>以100籌碼重新開始</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>記録の開始日: %1</source>
        <translation>紀錄起始日：%1</translation>
    </message>
    <message>
        <source>100クレジットで再開した回数: %1</source>
        <translation>以 100 籌碼重新開始的次數：%1</translation>
    </message>
    <message>
        <source>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</source>
        <translation>要清除所有戰績，從今天起重新記錄嗎？
籌碼維持不變。</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>records</source>
        <translation>戰績</translation>
    </message>
    <message>
        <source>記録外の増減: %1</source>
        <translation>遊戲外的增減：%1</translation>
    </message>
</context>
<context>
    <name>Roter</name>
    <message>
        <source>wheel</source>
        <translation>輪盤</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>燈 %1</translation>
    </message>
    <message>
        <source>roulette %1</source>
        <translation>輪盤開出 %1</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>開出 %1 得 %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1，彩金 %2 倍</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>成績を保存できません。</source>
        <translation>無法儲存戰績。</translation>
    </message>
    <message>
        <source>クレジットを保存できません。</source>
        <translation>無法儲存籌碼。</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>檔案：%1</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、クレジットは保存されていません。</source>
        <translation>可以繼續玩，但籌碼不會儲存。</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、成績は保存されていません。</source>
        <translation>可以繼續玩，但戰績不會儲存。</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>フォルダーまたはファイルに書き込めません</source>
        <translation>無法寫入資料夾或檔案</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>ファイルの場所に、フォルダーなどファイルでないものがあります</source>
        <translation>該位置上是資料夾、裝置等不是檔案的東西</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>檔案太大</translation>
    </message>
    <message>
        <source>中身が読めるテキストではないので、書き込まずにそのままにしています</source>
        <translation>檔案內容不是程式能讀取的文字，因此不寫入，保持原樣</translation>
    </message>
    <message>
        <source>システムのエラー (%1)</source>
        <translation>系統錯誤（%1）</translation>
    </message>
    <message>
        <source>原因のわからないエラー</source>
        <translation>未知錯誤</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>flag of Japan</source>
        <translation>日本國旗</translation>
    </message>
    <message>
        <source>flag of the USA</source>
        <translation>美國國旗</translation>
    </message>
    <message>
        <source>flag of the UK</source>
        <translation>英國國旗</translation>
    </message>
    <message>
        <source>flag of Germany</source>
        <translation>德國國旗</translation>
    </message>
    <message>
        <source>reels</source>
        <translation>滾輪</translation>
    </message>
    <message>
        <source>reel %1</source>
        <translation>滾輪 %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>美國</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>英國</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德國</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>下注 %1</translation>
    </message>
</context>
<context>
    <name>Takara</name>
    <message>
        <source>gold</source>
        <translation>黃金</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>closed chest</source>
        <translation>還沒打開的寶箱</translation>
    </message>
    <message>
        <source>chest %1</source>
        <translation>寶箱 %1</translation>
    </message>
    <message>
        <source>倍に挑戦しますか？</source>
        <translation>倍，繼續挑戰嗎？</translation>
    </message>
    <message>
        <source>START又はBETを押してください。</source>
        <translation>請按 START 或 BET。</translation>
    </message>
    <message>
        <source>Ｏ Ｋ</source>
        <translation>Ｏ Ｋ</translation>
    </message>
    <message>
        <source>question</source>
        <translation>詢問</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>chest %1: gold</source>
        <translation>寶箱 %1：黃金</translation>
    </message>
    <message>
        <source>chest %1: empty</source>
        <translation>寶箱 %1：空</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>下注 %1</translation>
    </message>
    <message>
        <source>WIN %1. %2</source>
        <translation>彩金 %1。%2</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>piece %1</source>
        <translation>拼圖碎片 %1</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>拼圖</translation>
    </message>
    <message>
        <source>bonus picture</source>
        <translation>獎勵圖片</translation>
    </message>
    <message>
        <source>piece %1, already yours</source>
        <translation>拼圖碎片 %1，已經有了</translation>
    </message>
    <message>
        <source>the picture is complete</source>
        <translation>圖片拼齊了</translation>
    </message>
    <message>
        <source>50 BET, buys a piece, %1 to go</source>
        <translation>50 BET，購買拼圖碎片，還差 %1 片</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>heart</source>
        <translation>紅心</translation>
    </message>
    <message>
        <source>club</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>方塊</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>黑桃</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a card face as a screen reader names it: &quot;heart 7&quot;</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>card %1 face down</source>
        <translation>第 %1 張牌，背面朝上</translation>
    </message>
</context>
<context>
    <name>ui::Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>CREDIT %1</source>
        <translation>籌碼 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>WIN %1, CREDIT %2</source>
        <translation>彩金 %1，籌碼 %2</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>還沒有結果</translation>
    </message>
</context>
<context>
    <name>ui::SoundPresenter</name>
    <message>
        <source>sound off</source>
        <translation>音效已關閉</translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>音效已開啟</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>音效</translation>
    </message>
</context>
<context>
    <name>ui::size::Switch</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入りません</source>
        <translation>大小 %1 % 超出這個螢幕</translation>
    </message>
    <message>
        <source>サイズ %1 %</source>
        <translation>大小 %1 %</translation>
    </message>
    <message>
        <source>サイズ %1 %（メニューに戻ったとき）</source>
        <translation>大小 %1 %（回到選單時生效）</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入らないため、%2 % にしました。</source>
        <translation>大小 %1 % 超出這個螢幕，已改為 %2 %。</translation>
    </message>
</context>
</TS>
