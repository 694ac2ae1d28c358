<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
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
        <translation>Zelk的游戏屋</translation>
    </message>
</context>
<context>
    <name>Arcade</name>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelk的游戏屋</translation>
    </message>
    <message>
        <source>既に､起動されています。</source>
        <translation>程序已在运行。</translation>
    </message>
    <message>
        <source>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</source>
        <translation>无法创建锁文件，程序无法启动。
原因：%1
文件：%2</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>无法读取上次运行留下的锁文件，程序无法启动。
原因：%1
文件：%2
如果程序没有在运行，请删除此文件。</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>无法删除上次运行留下的锁文件，程序无法启动。
原因：%1
文件：%2
如果程序没有在运行，请删除此文件。</translation>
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
        <translation>已开出的号码</translation>
    </message>
    <message>
        <source>hostess with the ball</source>
        <translation>拿着球的女主持人</translation>
    </message>
    <message>
        <source>リーチ !</source>
        <translation>听牌！</translation>
    </message>
    <message>
        <source>lines on card %1</source>
        <translation>卡片 %1 的连线</translation>
    </message>
    <message>
        <source>odds of card %1</source>
        <translation>卡片 %1 的赔率</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>%1 号</translation>
    </message>
    <message>
        <source>reach on card %1</source>
        <translation>卡片 %1 听牌</translation>
    </message>
    <message>
        <source>line on card %1</source>
        <translation>卡片 %1 连线</translation>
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
        <translation>卡片 %1 押注 %2</translation>
    </message>
    <message>
        <source>bet table</source>
        <translation>押注表</translation>
    </message>
    <message>
        <source>card %1, odds %2</source>
        <translation>卡片 %1，赔率 %2</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>順 列（×１０）</source>
        <translation>顺序（×１０）</translation>
    </message>
    <message>
        <source>組合せ（×３）</source>
        <translation>组合（×３）</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>灯 %1</translation>
    </message>
    <message>
        <source>mode: %1</source>
        <translation>模式：%1</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>预测 %1：%2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>第 %1 张：%2</translation>
    </message>
    <message>
        <source>%1, lamp %2 lit</source>
        <translation>%1，灯 %2 亮起</translation>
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
        <translation>押注 %1</translation>
    </message>
    <message>
        <source>BET, pays up to %1</source>
        <translation>BET，派彩最高 %1 倍</translation>
    </message>
</context>
<context>
    <name>Dango</name>
    <message>
        <source>確定</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>track</source>
        <translation>赛道</translation>
    </message>
    <message>
        <source>dog %1</source>
        <translation>%1 号狗</translation>
    </message>
    <message>
        <source>bets</source>
        <translation>押注</translation>
    </message>
    <message>
        <source>result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>odds of %1</source>
        <translation>%1 的赔率</translation>
    </message>
    <message>
        <source>race: %1 and %2</source>
        <translation>前两名：%1 和 %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>%1 押注 %2</translation>
    </message>
    <message>
        <source>pays %1</source>
        <translation>派彩 %1 倍</translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>face %1</source>
        <translation>%1 点</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>骰子 %1 点</translation>
    </message>
    <message>
        <source>board</source>
        <translation>盘面</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>骰子开出 %1 和 %2</translation>
    </message>
    <message>
        <source>%1 and %2, pays %3</source>
        <translation>%1 和 %2，派彩 %3 倍</translation>
    </message>
    <message>
        <source>stake %3 on %1 and %2</source>
        <translation>%1 和 %2 押注 %3</translation>
    </message>
    <message>
        <source>field %1, pays %2</source>
        <translation>%1 区，派彩 %2 倍</translation>
    </message>
    <message>
        <source>stake %2 on field %1</source>
        <translation>%1 区押注 %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1，派彩 %2 倍</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>%1 押注 %2</translation>
    </message>
    <message>
        <source>a die shows 1 to 6</source>
        <translation>骰子点数为 1 到 6</translation>
    </message>
</context>
<context>
    <name>GameMain</name>
    <message>
        <source>ビンゴ</source>
        <translation>宾果</translation>
    </message>
    <message>
        <source>宝探し</source>
        <translation>寻宝</translation>
    </message>
    <message>
        <source>ルーレット</source>
        <translation>轮盘</translation>
    </message>
    <message>
        <source>サイコロ</source>
        <translation>骰子</translation>
    </message>
    <message>
        <source>スロット</source>
        <translation>老虎机</translation>
    </message>
    <message>
        <source>おまけ</source>
        <translation>奖励</translation>
    </message>
    <message>
        <source>かぶ</source>
        <translation>卡布</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ver情報</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>ドッグレース</source>
        <translation>赛狗</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>花色</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelk的游戏屋</translation>
    </message>
    <message>
        <source>成績を見る (%1)</source>
        <translation>查看战绩（%1）</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>按键 %1</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>edge</source>
        <translation>到边了</translation>
    </message>
    <message>
        <source>No stakes. %1</source>
        <translation>没有押注。%1</translation>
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
        <translation>本局结束后才能 %1</translation>
    </message>
    <message>
        <source>%1 once the stakes are played</source>
        <translation>押注玩完后才能 %1</translation>
    </message>
    <message>
        <source>%1 once a stake is made</source>
        <translation>押注后才能 %1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>・ ビンゴ</source>
        <translation>• 宾果</translation>
    </message>
    <message>
        <source>・ 宝探し</source>
        <translation>• 寻宝</translation>
    </message>
    <message>
        <source>・ サイコロ</source>
        <translation>• 骰子</translation>
    </message>
    <message>
        <source>・ スロット</source>
        <translation>• 老虎机</translation>
    </message>
    <message>
        <source>・ ルーレット</source>
        <translation>• 轮盘</translation>
    </message>
    <message>
        <source>・ かぶ</source>
        <translation>• 卡布</translation>
    </message>
    <message>
        <source>・ ドッグレース</source>
        <translation>• 赛狗</translation>
    </message>
    <message>
        <source>・ マーク</source>
        <translation>• 花色</translation>
    </message>
    <message>
        <source>・ おまけ</source>
        <translation>• 奖励</translation>
    </message>
    <message>
        <source>１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。</source>
        <translation>从 1～30 中开出 12 个号码，按第几个号码连成横线、竖线或斜线决定派彩。</translation>
    </message>
    <message>
        <source>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</source>
        <translation>点击装有宝物的宝箱，可获得押注 2 倍、4 倍……直至 2048 倍的派彩。</translation>
    </message>
    <message>
        <source>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</source>
        <translation>猜两颗骰子的点数：押注在点数组合或区上，按 START，猜中即得派彩。</translation>
    </message>
    <message>
        <source>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</source>
        <translation>单线老虎机：三个相同的指定图案连成一线即得派彩。</translation>
    </message>
    <message>
        <source>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</source>
        <translation>猜灯会停在哪个数字；猜中的派彩为押注乘以该数字。（0 为不中）</translation>
    </message>
    <message>
        <source>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</source>
        <translation>奥伊乔卡布，用 2～3 张牌：点数 9 以下且大于庄家即赢。（只算个位：15 算 5）</translation>
    </message>
    <message>
        <source>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</source>
        <translation>注：庄家拿到 A 和 4 或 A 和 9 时，庄家通杀。
玩家三张同点（2、2、2）一律派彩 5 倍。</translation>
    </message>
    <message>
        <source>良くある競馬の犬版です１～２位を予想して下さい。</source>
        <translation>就像赛马，只是跑的是狗：猜哪两只狗跑第一、第二。</translation>
    </message>
    <message>
        <source>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</source>
        <translation>猜 5 张牌中 3 张的花色：可猜组合，也可猜顺序。</translation>
    </message>
    <message>
        <source>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</source>
        <translation>每次 50 BET 买一个拼图块；全部拼图块拼齐后，会出现奖励图片。</translation>
    </message>
    <message>
        <source>Enterでこのゲームを開く</source>
        <translation>按 Enter 打开此游戏</translation>
    </message>
    <message>
        <source>・ キー操作</source>
        <translation>• 按键操作</translation>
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
        <translation>手牌 %1 要牌</translation>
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
        <translation>%1：%2，共 %3 点</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>庄家</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>手牌 %1</translation>
    </message>
    <message>
        <source>the dealer takes all</source>
        <translation>庄家通杀</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>stake %2 on hand %1</source>
        <translation>手牌 %1 押注 %2</translation>
    </message>
    <message>
        <source>BET hand %1, %2, pays %3</source>
        <translation>BET 手牌 %1，%2，派彩 %3 倍</translation>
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
        <translation>菜单：打开对应编号的游戏</translation>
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
        <translation>移到下一个按钮或盘面／上一个</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>方向键</translation>
    </message>
    <message>
        <source>盤の中を移動（端では端と知らせる）</source>
        <translation>在盘面内移动（到边时会提示）</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>押す（賭ける、スタート、宝箱を開ける）</source>
        <translation>按下（押注、开始、打开宝箱）</translation>
    </message>
    <message>
        <source>音のオン／オフ（右クリックのメニューにも）</source>
        <translation>开关声音（右键菜单中也有）</translation>
    </message>
    <message>
        <source>ゲームの窓：選んだ賭けにその数だけ賭ける</source>
        <translation>游戏窗口：在当前押注处押上该数量的筹码</translation>
    </message>
    <message>
        <source>ゲームの窓：テーブルの賭けとクレジットを読み上げる</source>
        <translation>游戏窗口：朗读桌上的押注和筹码</translation>
    </message>
    <message>
        <source>ゲームの窓：最後の結果をもう一度読み上げる</source>
        <translation>游戏窗口：再次朗读上一个结果</translation>
    </message>
    <message>
        <source>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</source>
        <translation>游戏窗口：离开并返回菜单（PLAY OUT）；帮助、关于、战绩：关闭</translation>
    </message>
    <message>
        <source>メニュー：成績を見る</source>
        <translation>菜单：查看战绩</translation>
    </message>
    <message>
        <source>↓ / ↑</source>
        <translation>↓ / ↑</translation>
    </message>
    <message>
        <source>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</source>
        <translation>帮助：下一项／上一项（逐项朗读）</translation>
    </message>
    <message>
        <source>PageDown / PageUp</source>
        <translation>PageDown / PageUp</translation>
    </message>
    <message>
        <source>ヘルプ：１画面ずつスクロールする</source>
        <translation>帮助：每次滚动一屏</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>ヘルプ：先頭／最後までスクロールする</source>
        <translation>帮助：滚动到顶部／底部</translation>
    </message>
    <message>
        <source>1〜6 1〜6 / A〜I</source>
        <translation>1～6 1～6 / A～I</translation>
    </message>
    <message>
        <source>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</source>
        <translation>骰子：按两个点数移到该组合（按 3、5 移到 3 和 5）；按 A～I 移到该区（在线上时，移到经过该区的线）</translation>
    </message>
    <message>
        <source>ゲームの窓：STARTを押す（どこにいても）</source>
        <translation>游戏窗口：按 START（无论焦点在哪里）</translation>
    </message>
    <message>
        <source>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</source>
        <translation>大小：放大／缩小／原始大小（100～300 %，右键菜单中也有）</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>成績</source>
        <translation>战绩</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>局数</translation>
    </message>
    <message>
        <source>賭け</source>
        <translation>押注</translation>
    </message>
    <message>
        <source>払い戻し</source>
        <translation>派彩</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>盈亏</translation>
    </message>
    <message>
        <source>還元率</source>
        <translation>返还率</translation>
    </message>
    <message>
        <source>公表値</source>
        <translation>公布值</translation>
    </message>
    <message>
        <source>最高配当</source>
        <translation>最高派彩</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>成績をリセット</source>
        <translation>重置战绩</translation>
    </message>
    <message>
        <source>100クレジットで再開</source>
        <translation>以100筹码重新开始</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>記録の開始日: %1</source>
        <translation>记录起始日：%1</translation>
    </message>
    <message>
        <source>100クレジットで再開した回数: %1</source>
        <translation>以 100 筹码重新开始的次数：%1</translation>
    </message>
    <message>
        <source>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</source>
        <translation>要清除全部战绩，从今天起重新记录吗？
筹码保持不变。</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>records</source>
        <translation>战绩</translation>
    </message>
    <message>
        <source>記録外の増減: %1</source>
        <translation>游戏外的增减：%1</translation>
    </message>
</context>
<context>
    <name>Roter</name>
    <message>
        <source>wheel</source>
        <translation>轮盘</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>灯 %1</translation>
    </message>
    <message>
        <source>roulette %1</source>
        <translation>轮盘开出 %1</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>开出 %1 得 %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1，派彩 %2 倍</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>成績を保存できません。</source>
        <translation>无法保存战绩。</translation>
    </message>
    <message>
        <source>クレジットを保存できません。</source>
        <translation>无法保存筹码。</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、クレジットは保存されていません。</source>
        <translation>可以继续游戏，但筹码不会被保存。</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、成績は保存されていません。</source>
        <translation>可以继续游戏，但战绩不会被保存。</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>フォルダーまたはファイルに書き込めません</source>
        <translation>无法写入文件夹或文件</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>ファイルの場所に、フォルダーなどファイルでないものがあります</source>
        <translation>该位置上是文件夹、设备等非文件的东西</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>中身が読めるテキストではないので、書き込まずにそのままにしています</source>
        <translation>文件内容不是程序能读取的文本，因此未写入，保持原样</translation>
    </message>
    <message>
        <source>システムのエラー (%1)</source>
        <translation>系统错误（%1）</translation>
    </message>
    <message>
        <source>原因のわからないエラー</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>flag of Japan</source>
        <translation>日本国旗</translation>
    </message>
    <message>
        <source>flag of the USA</source>
        <translation>美国国旗</translation>
    </message>
    <message>
        <source>flag of the UK</source>
        <translation>英国国旗</translation>
    </message>
    <message>
        <source>flag of Germany</source>
        <translation>德国国旗</translation>
    </message>
    <message>
        <source>reels</source>
        <translation>转轮</translation>
    </message>
    <message>
        <source>reel %1</source>
        <translation>转轮 %1</translation>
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
        <translation>美国</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>押注 %1</translation>
    </message>
</context>
<context>
    <name>Takara</name>
    <message>
        <source>gold</source>
        <translation>黄金</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>closed chest</source>
        <translation>未打开的宝箱</translation>
    </message>
    <message>
        <source>chest %1</source>
        <translation>宝箱 %1</translation>
    </message>
    <message>
        <source>倍に挑戦しますか？</source>
        <translation>倍，继续挑战吗？</translation>
    </message>
    <message>
        <source>START又はBETを押してください。</source>
        <translation>请按 START 或 BET。</translation>
    </message>
    <message>
        <source>Ｏ Ｋ</source>
        <translation>Ｏ Ｋ</translation>
    </message>
    <message>
        <source>question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>chest %1: gold</source>
        <translation>宝箱 %1：黄金</translation>
    </message>
    <message>
        <source>chest %1: empty</source>
        <translation>宝箱 %1：空</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>押注 %1</translation>
    </message>
    <message>
        <source>WIN %1. %2</source>
        <translation>派彩 %1。%2</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>piece %1</source>
        <translation>拼图块 %1</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>拼图</translation>
    </message>
    <message>
        <source>bonus picture</source>
        <translation>奖励图片</translation>
    </message>
    <message>
        <source>piece %1, already yours</source>
        <translation>拼图块 %1，已拥有</translation>
    </message>
    <message>
        <source>the picture is complete</source>
        <translation>图片已拼齐</translation>
    </message>
    <message>
        <source>50 BET, buys a piece, %1 to go</source>
        <translation>50 BET，购买拼图块，还差 %1 块</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>heart</source>
        <translation>红心</translation>
    </message>
    <message>
        <source>club</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>方块</translation>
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
        <translation>第 %1 张牌，背面朝上</translation>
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
        <translation>筹码 %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>WIN %1, CREDIT %2</source>
        <translation>派彩 %1，筹码 %2</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>还没有结果</translation>
    </message>
</context>
<context>
    <name>ui::SoundPresenter</name>
    <message>
        <source>sound off</source>
        <translation>声音已关闭</translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>声音已开启</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>声音</translation>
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
        <translation>大小 %1 % 超出这个屏幕</translation>
    </message>
    <message>
        <source>サイズ %1 %</source>
        <translation>大小 %1 %</translation>
    </message>
    <message>
        <source>サイズ %1 %（メニューに戻ったとき）</source>
        <translation>大小 %1 %（回到菜单时生效）</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入らないため、%2 % にしました。</source>
        <translation>大小 %1 % 超出这个屏幕，已改为 %2 %。</translation>
    </message>
</context>
</TS>
