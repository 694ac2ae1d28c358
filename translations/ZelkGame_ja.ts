<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelkのゲーム屋さん</translation>
    </message>
    <message>
        <source> Ver2.00</source>
        <translation> Ver2.00</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>O K</translation>
    </message>
</context>
<context>
    <name>Arcade</name>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelkのゲーム屋さん</translation>
    </message>
    <message>
        <source>既に､起動されています。</source>
        <translation>既に､起動されています。</translation>
    </message>
    <message>
        <source>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</source>
        <translation>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</translation>
    </message>
</context>
<context>
    <name>Bingo</name>
    <message>
        <source>card %1</source>
        <translation>カード%1</translation>
    </message>
    <message>
        <source>drawn numbers</source>
        <translation>出た数字</translation>
    </message>
    <message>
        <source>lines on card %1</source>
        <translation>カード%1のライン</translation>
    </message>
    <message>
        <source>odds of card %1</source>
        <translation>カード%1の倍率</translation>
    </message>
    <message>
        <source>hostess with the ball</source>
        <translation>ボールを持つ案内係</translation>
    </message>
    <message>
        <source>リーチ !</source>
        <translation>リーチ !</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>%1番</translation>
    </message>
    <message>
        <source>reach on card %1</source>
        <translation>カード%1がリーチ</translation>
    </message>
    <message>
        <source>line on card %1</source>
        <translation>カード%1がライン</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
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
        <translation>カード%1に %2 賭け</translation>
    </message>
    <message>
        <source>bet table</source>
        <translation>賭けの表</translation>
    </message>
    <message>
        <source>card %1, odds %2</source>
        <translation>カード%1、倍率 %2</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>順 列（×１０）</source>
        <translation>順 列（×１０）</translation>
    </message>
    <message>
        <source>組合せ（×３）</source>
        <translation>組合せ（×３）</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>ランプ%1</translation>
    </message>
    <message>
        <source>mode: %1</source>
        <translation>モード：%1</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>予想%1：%2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>%1枚目：%2</translation>
    </message>
    <message>
        <source>%1, lamp %2 lit</source>
        <translation>%1、ランプ%2点灯</translation>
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
        <translation>賭け %1</translation>
    </message>
    <message>
        <source>BET, pays up to %1</source>
        <translation>BET、配当 最大 %1倍</translation>
    </message>
</context>
<context>
    <name>Dango</name>
    <message>
        <source>track</source>
        <translation>コース</translation>
    </message>
    <message>
        <source>dog %1</source>
        <translation>犬%1</translation>
    </message>
    <message>
        <source>bets</source>
        <translation>賭け</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>odds of %1</source>
        <translation>%1の倍率</translation>
    </message>
    <message>
        <source>result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>race: %1 and %2</source>
        <translation>着順：%1と%2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>%1に %2 賭け</translation>
    </message>
    <message>
        <source>pays %1</source>
        <translation>配当 %1倍</translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>board</source>
        <translation>盤</translation>
    </message>
    <message>
        <source>face %1</source>
        <translation>目%1</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>サイコロ%1と%2</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>サイコロの目%1</translation>
    </message>
    <message>
        <source>%1 and %2, pays %3</source>
        <translation>%1と%2、配当 %3倍</translation>
    </message>
    <message>
        <source>stake %3 on %1 and %2</source>
        <translation>目%1と%2に %3 賭け</translation>
    </message>
    <message>
        <source>field %1, pays %2</source>
        <translation>枠%1、配当 %2倍</translation>
    </message>
    <message>
        <source>stake %2 on field %1</source>
        <translation>枠%1に %2 賭け</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1、配当 %2倍</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>%1に %2 賭け</translation>
    </message>
    <message>
        <source>a die shows 1 to 6</source>
        <translation>サイコロの目は1～6</translation>
    </message>
</context>
<context>
    <name>GameMain</name>
    <message>
        <source>ビンゴ</source>
        <translation>ビンゴ</translation>
    </message>
    <message>
        <source>宝探し</source>
        <translation>宝探し</translation>
    </message>
    <message>
        <source>ルーレット</source>
        <translation>ルーレット</translation>
    </message>
    <message>
        <source>サイコロ</source>
        <translation>サイコロ</translation>
    </message>
    <message>
        <source>スロット</source>
        <translation>スロット</translation>
    </message>
    <message>
        <source>おまけ</source>
        <translation>おまけ</translation>
    </message>
    <message>
        <source>かぶ</source>
        <translation>かぶ</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ver情報</source>
        <translation>Ver情報</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>ドッグレース</source>
        <translation>ドッグレース</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelkのゲーム屋さん</translation>
    </message>
    <message>
        <source>成績を見る (%1)</source>
        <translation>成績を見る (%1)</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>キー %1</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>edge</source>
        <translation>端</translation>
    </message>
    <message>
        <source>No stakes. %1</source>
        <translation>賭けなし。%1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 once the play is over</source>
        <translation>%1はプレイが終わってから</translation>
    </message>
    <message>
        <source>%1 once the stakes are played</source>
        <translation>%1は賭けをプレイしてから</translation>
    </message>
    <message>
        <source>%1 once a stake is made</source>
        <translation>%1は賭けてから</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>・ ビンゴ</source>
        <translation>・ ビンゴ</translation>
    </message>
    <message>
        <source>・ 宝探し</source>
        <translation>・ 宝探し</translation>
    </message>
    <message>
        <source>・ サイコロ</source>
        <translation>・ サイコロ</translation>
    </message>
    <message>
        <source>・ スロット</source>
        <translation>・ スロット</translation>
    </message>
    <message>
        <source>・ ルーレット</source>
        <translation>・ ルーレット</translation>
    </message>
    <message>
        <source>・ かぶ</source>
        <translation>・ かぶ</translation>
    </message>
    <message>
        <source>・ ドッグレース</source>
        <translation>・ ドッグレース</translation>
    </message>
    <message>
        <source>・ マーク</source>
        <translation>・ マーク</translation>
    </message>
    <message>
        <source>・ おまけ</source>
        <translation>・ おまけ</translation>
    </message>
    <message>
        <source>１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。</source>
        <translation>１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。</translation>
    </message>
    <message>
        <source>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</source>
        <translation>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</translation>
    </message>
    <message>
        <source>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</source>
        <translation>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</translation>
    </message>
    <message>
        <source>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</source>
        <translation>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</translation>
    </message>
    <message>
        <source>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</source>
        <translation>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</translation>
    </message>
    <message>
        <source>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</source>
        <translation>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</translation>
    </message>
    <message>
        <source>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</source>
        <translation>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</translation>
    </message>
    <message>
        <source>良くある競馬の犬版です１～２位を予想して下さい。</source>
        <translation>良くある競馬の犬版です１～２位を予想して下さい。</translation>
    </message>
    <message>
        <source>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</source>
        <translation>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</translation>
    </message>
    <message>
        <source>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</source>
        <translation>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</translation>
    </message>
    <message>
        <source>Enterでこのゲームを開く</source>
        <translation>Enterでこのゲームを開く</translation>
    </message>
    <message>
        <source>・ キー操作</source>
        <translation>・ キー操作</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>Kabu</name>
    <message>
        <source>table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>OK hand %1</source>
        <translation>手札%1 OK</translation>
    </message>
    <message>
        <source>Again hand %1</source>
        <translation>手札%1 もう一枚</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1: %2, total %3</source>
        <translation>%1：%2、合計%3</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>親</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>手札%1</translation>
    </message>
    <message>
        <source>the dealer takes all</source>
        <translation>親の総取り</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>stake %2 on hand %1</source>
        <translation>手札%1に %2 賭け</translation>
    </message>
    <message>
        <source>BET hand %1, %2, pays %3</source>
        <translation>手札%1 BET、%2、配当 %3倍</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>%1〜%2</source>
        <translation>%1〜%2</translation>
    </message>
    <message>
        <source>メニュー：その番号のゲームを開く</source>
        <translation>メニュー：その番号のゲームを開く</translation>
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
        <translation>次のボタンや盤へ／前へ</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>盤の中を移動（端では端と知らせる）</source>
        <translation>盤の中を移動（端では端と知らせる）</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>押す（賭ける、スタート、宝箱を開ける）</source>
        <translation>押す（賭ける、スタート、宝箱を開ける）</translation>
    </message>
    <message>
        <source>音のオン／オフ（右クリックのメニューにも）</source>
        <translation>音のオン／オフ（右クリックのメニューにも）</translation>
    </message>
    <message>
        <source>ゲームの窓：選んだ賭けにその数だけ賭ける</source>
        <translation>ゲームの窓：選んだ賭けにその数だけ賭ける</translation>
    </message>
    <message>
        <source>ゲームの窓：テーブルの賭けとクレジットを読み上げる</source>
        <translation>ゲームの窓：テーブルの賭けとクレジットを読み上げる</translation>
    </message>
    <message>
        <source>ゲームの窓：最後の結果をもう一度読み上げる</source>
        <translation>ゲームの窓：最後の結果をもう一度読み上げる</translation>
    </message>
    <message>
        <source>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</source>
        <translation>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</translation>
    </message>
    <message>
        <source>メニュー：成績を見る</source>
        <translation>メニュー：成績を見る</translation>
    </message>
    <message>
        <source>↓ / ↑</source>
        <translation>↓ / ↑</translation>
    </message>
    <message>
        <source>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</source>
        <translation>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</translation>
    </message>
    <message>
        <source>PageDown / PageUp</source>
        <translation>PageDown / PageUp</translation>
    </message>
    <message>
        <source>ヘルプ：１画面ずつスクロールする</source>
        <translation>ヘルプ：１画面ずつスクロールする</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>ヘルプ：先頭／最後までスクロールする</source>
        <translation>ヘルプ：先頭／最後までスクロールする</translation>
    </message>
    <message>
        <source>1〜6 1〜6 / A〜I</source>
        <translation>1〜6 1〜6 / A〜I</translation>
    </message>
    <message>
        <source>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</source>
        <translation>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</translation>
    </message>
    <message>
        <source>ゲームの窓：STARTを押す（どこにいても）</source>
        <translation>ゲームの窓：STARTを押す（どこにいても）</translation>
    </message>
    <message>
        <source>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</source>
        <translation>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>成績</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>records</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>賭け</source>
        <translation>賭け</translation>
    </message>
    <message>
        <source>払い戻し</source>
        <translation>払い戻し</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>損益</translation>
    </message>
    <message>
        <source>還元率</source>
        <translation>還元率</translation>
    </message>
    <message>
        <source>公表値</source>
        <translation>公表値</translation>
    </message>
    <message>
        <source>最高配当</source>
        <translation>最高配当</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>成績をリセット</source>
        <translation>成績をリセット</translation>
    </message>
    <message>
        <source>100クレジットで再開</source>
        <translation>100クレジットで再開</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>記録の開始日: %1</source>
        <translation>記録の開始日: %1</translation>
    </message>
    <message>
        <source>100クレジットで再開した回数: %1</source>
        <translation>100クレジットで再開した回数: %1</translation>
    </message>
    <message>
        <source>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</source>
        <translation>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>やめる</translation>
    </message>
    <message>
        <source>記録外の増減: %1</source>
        <translation>記録外の増減: %1</translation>
    </message>
</context>
<context>
    <name>Roter</name>
    <message>
        <source>wheel</source>
        <translation>ルーレット盤</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>ランプ%1</translation>
    </message>
    <message>
        <source>roulette %1</source>
        <translation>ルーレット%1</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1が出れば %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1、配当 %2倍</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>成績を保存できません。</source>
        <translation>成績を保存できません。</translation>
    </message>
    <message>
        <source>クレジットを保存できません。</source>
        <translation>クレジットを保存できません。</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>理由: %1</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、クレジットは保存されていません。</source>
        <translation>ゲームは続けられますが、クレジットは保存されていません。</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、成績は保存されていません。</source>
        <translation>ゲームは続けられますが、成績は保存されていません。</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>フォルダーまたはファイルに書き込めません</source>
        <translation>フォルダーまたはファイルに書き込めません</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>ファイルを読めません</translation>
    </message>
    <message>
        <source>ファイルの場所に、フォルダーなどファイルでないものがあります</source>
        <translation>ファイルの場所に、フォルダーなどファイルでないものがあります</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>中身が読めるテキストではないので、書き込まずにそのままにしています</source>
        <translation>中身が読めるテキストではないので、書き込まずにそのままにしています</translation>
    </message>
    <message>
        <source>システムのエラー (%1)</source>
        <translation>システムのエラー (%1)</translation>
    </message>
    <message>
        <source>原因のわからないエラー</source>
        <translation>原因のわからないエラー</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>flag of Japan</source>
        <translation>日本の旗</translation>
    </message>
    <message>
        <source>flag of the USA</source>
        <translation>アメリカの旗</translation>
    </message>
    <message>
        <source>flag of the UK</source>
        <translation>イギリスの旗</translation>
    </message>
    <message>
        <source>flag of Germany</source>
        <translation>ドイツの旗</translation>
    </message>
    <message>
        <source>reels</source>
        <translation>リール</translation>
    </message>
    <message>
        <source>reel %1</source>
        <translation>リール%1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>アメリカ</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>イギリス</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>賭け %1</translation>
    </message>
</context>
<context>
    <name>Takara</name>
    <message>
        <source>gold</source>
        <translation>金</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>closed chest</source>
        <translation>閉じた宝箱</translation>
    </message>
    <message>
        <source>chest %1</source>
        <translation>宝箱%1</translation>
    </message>
    <message>
        <source>question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>倍に挑戦しますか？</source>
        <translation>倍に挑戦しますか？</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>START又はBETを押してください。</source>
        <translation>START又はBETを押してください。</translation>
    </message>
    <message>
        <source>Ｏ Ｋ</source>
        <translation>Ｏ Ｋ</translation>
    </message>
    <message>
        <source>chest %1: gold</source>
        <translation>宝箱%1：金</translation>
    </message>
    <message>
        <source>chest %1: empty</source>
        <translation>宝箱%1：空</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>賭け %1</translation>
    </message>
    <message>
        <source>WIN %1. %2</source>
        <translation>配当 %1。%2</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>puzzle</source>
        <translation>パズル</translation>
    </message>
    <message>
        <source>piece %1</source>
        <translation>ピース%1</translation>
    </message>
    <message>
        <source>bonus picture</source>
        <translation>おまけの絵</translation>
    </message>
    <message>
        <source>piece %1, already yours</source>
        <translation>ピース%1、持っています</translation>
    </message>
    <message>
        <source>the picture is complete</source>
        <translation>絵が完成しました</translation>
    </message>
    <message>
        <source>50 BET, buys a piece, %1 to go</source>
        <translation>50 BET、ピースを買う、残り %1枚</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>heart</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>club</source>
        <translation>クラブ</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ダイヤ</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>スペード</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a card face as a screen reader names it: &quot;heart 7&quot;</extracomment>
        <translation>%1の%2</translation>
    </message>
    <message>
        <source>card %1 face down</source>
        <translation>カード%1 裏向き</translation>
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
        <translation>クレジット %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>WIN %1, CREDIT %2</source>
        <translation>配当 %1、クレジット %2</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>まだ結果はありません</translation>
    </message>
</context>
<context>
    <name>ui::SoundPresenter</name>
    <message>
        <source>sound off</source>
        <translation>サウンド オフ</translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>サウンド オン</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>サウンド</translation>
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
        <translation>サイズ</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入りません</source>
        <translation>サイズ %1 % はこの画面に入りません</translation>
    </message>
    <message>
        <source>サイズ %1 %</source>
        <translation>サイズ %1 %</translation>
    </message>
    <message>
        <source>サイズ %1 %（メニューに戻ったとき）</source>
        <translation>サイズ %1 %（メニューに戻ったとき）</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入らないため、%2 % にしました。</source>
        <translation>サイズ %1 % はこの画面に入らないため、%2 % にしました。</translation>
    </message>
</context>
</TS>
