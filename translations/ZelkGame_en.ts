<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <translation>Zelk&apos;s Game Shop</translation>
    </message>
</context>
<context>
    <name>Arcade</name>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelk&apos;s Game Shop</translation>
    </message>
    <message>
        <source>既に､起動されています。</source>
        <translation>The arcade is already running.</translation>
    </message>
    <message>
        <source>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</source>
        <translation>The arcade cannot start: its lock file cannot be created.
Reason: %1
File: %2</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>The arcade cannot start: the lock file an earlier run left cannot be read.
Reason: %1
File: %2
If the arcade is not running, delete this file.</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>The arcade cannot start: the lock file an earlier run left cannot be removed.
Reason: %1
File: %2
If the arcade is not running, delete this file.</translation>
    </message>
</context>
<context>
    <name>Bingo</name>
    <message>
        <source>card %1</source>
        <translation>card %1</translation>
    </message>
    <message>
        <source>drawn numbers</source>
        <translation>drawn numbers</translation>
    </message>
    <message>
        <source>hostess with the ball</source>
        <translation>hostess with the ball</translation>
    </message>
    <message>
        <source>リーチ !</source>
        <translation>REACH !</translation>
    </message>
    <message>
        <source>lines on card %1</source>
        <translation>lines on card %1</translation>
    </message>
    <message>
        <source>odds of card %1</source>
        <translation>odds of card %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>number %1</translation>
    </message>
    <message>
        <source>reach on card %1</source>
        <translation>reach on card %1</translation>
    </message>
    <message>
        <source>line on card %1</source>
        <translation>line on card %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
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
        <translation>stake %2 on card %1</translation>
    </message>
    <message>
        <source>bet table</source>
        <translation>bet table</translation>
    </message>
    <message>
        <source>card %1, odds %2</source>
        <translation>card %1, odds %2</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>順 列（×１０）</source>
        <translation>Order (×10)</translation>
    </message>
    <message>
        <source>組合せ（×３）</source>
        <translation>Set (×3)</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>lamp %1</translation>
    </message>
    <message>
        <source>mode: %1</source>
        <translation>mode: %1</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>choice %1: %2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>card %1: %2</translation>
    </message>
    <message>
        <source>%1, lamp %2 lit</source>
        <translation>%1, lamp %2 lit</translation>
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
        <translation>stake %1</translation>
    </message>
    <message>
        <source>BET, pays up to %1</source>
        <translation>BET, pays up to %1</translation>
    </message>
</context>
<context>
    <name>Dango</name>
    <message>
        <source>確定</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>track</source>
        <translation>track</translation>
    </message>
    <message>
        <source>dog %1</source>
        <translation>dog %1</translation>
    </message>
    <message>
        <source>bets</source>
        <translation>bets</translation>
    </message>
    <message>
        <source>result</source>
        <translation>result</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>odds of %1</source>
        <translation>odds of %1</translation>
    </message>
    <message>
        <source>race: %1 and %2</source>
        <translation>race: %1 and %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>stake %2 on %1</translation>
    </message>
    <message>
        <source>pays %1</source>
        <translation>pays %1</translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>face %1</source>
        <translation>face %1</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>die %1</translation>
    </message>
    <message>
        <source>board</source>
        <translation>board</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>dice %1 and %2</translation>
    </message>
    <message>
        <source>%1 and %2, pays %3</source>
        <translation>%1 and %2, pays %3</translation>
    </message>
    <message>
        <source>stake %3 on %1 and %2</source>
        <translation>stake %3 on %1 and %2</translation>
    </message>
    <message>
        <source>field %1, pays %2</source>
        <translation>field %1, pays %2</translation>
    </message>
    <message>
        <source>stake %2 on field %1</source>
        <translation>stake %2 on field %1</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, pays %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>stake %2 on %1</translation>
    </message>
    <message>
        <source>a die shows 1 to 6</source>
        <translation>a die shows 1 to 6</translation>
    </message>
</context>
<context>
    <name>GameMain</name>
    <message>
        <source>ビンゴ</source>
        <translation>Bingo</translation>
    </message>
    <message>
        <source>宝探し</source>
        <translation>Treasure</translation>
    </message>
    <message>
        <source>ルーレット</source>
        <translation>Roulette</translation>
    </message>
    <message>
        <source>サイコロ</source>
        <translation>Dice</translation>
    </message>
    <message>
        <source>スロット</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>おまけ</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>かぶ</source>
        <translation>Kabu</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ver情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>ドッグレース</source>
        <translation>Dog Race</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelk&apos;s Game Shop</translation>
    </message>
    <message>
        <source>成績を見る (%1)</source>
        <translation>Show the records (%1)</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>key %1</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>edge</source>
        <translation>edge</translation>
    </message>
    <message>
        <source>No stakes. %1</source>
        <translation>No stakes. %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 once the play is over</source>
        <translation>%1 once the play is over</translation>
    </message>
    <message>
        <source>%1 once the stakes are played</source>
        <translation>%1 once the stakes are played</translation>
    </message>
    <message>
        <source>%1 once a stake is made</source>
        <translation>%1 once a stake is made</translation>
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
        <translation>• Bingo</translation>
    </message>
    <message>
        <source>・ 宝探し</source>
        <translation>• Treasure</translation>
    </message>
    <message>
        <source>・ サイコロ</source>
        <translation>• Dice</translation>
    </message>
    <message>
        <source>・ スロット</source>
        <translation>• Slot</translation>
    </message>
    <message>
        <source>・ ルーレット</source>
        <translation>• Roulette</translation>
    </message>
    <message>
        <source>・ かぶ</source>
        <translation>• Kabu</translation>
    </message>
    <message>
        <source>・ ドッグレース</source>
        <translation>• Dog Race</translation>
    </message>
    <message>
        <source>・ マーク</source>
        <translation>• Mark</translation>
    </message>
    <message>
        <source>・ おまけ</source>
        <translation>• Bonus</translation>
    </message>
    <message>
        <source>１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。</source>
        <translation>12 numbers from 1 to 30 are drawn; the pay depends on the draw that completes a row, column or diagonal.</translation>
    </message>
    <message>
        <source>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</source>
        <translation>Click a chest that holds treasure to win 2, 4 and on up to 2048 times your stake.</translation>
    </message>
    <message>
        <source>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</source>
        <translation>Guess the throw of two dice: stake on outcomes or on groups, press START, and a hit pays out.</translation>
    </message>
    <message>
        <source>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</source>
        <translation>A single-line slot machine: three of the same given picture in a row pay out.</translation>
    </message>
    <message>
        <source>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</source>
        <translation>Guess the number where the lamp stops; a hit pays that number times your stake. (0 loses.)</translation>
    </message>
    <message>
        <source>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</source>
        <translation>Oicho-Kabu with 2 or 3 cards: 9 or less and above the dealer wins. (Tens are dropped: 15 counts as 5.)</translation>
    </message>
    <message>
        <source>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</source>
        <translation>Note: A and 4 or A and 9 for the dealer takes every stake.
Three cards of one number (2, 2, 2) for a player always pay 5 times.</translation>
    </message>
    <message>
        <source>良くある競馬の犬版です１～２位を予想して下さい。</source>
        <translation>A race of dogs instead of horses: guess the dogs that come first and second.</translation>
    </message>
    <message>
        <source>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</source>
        <translation>Guess the suits of 3 of 5 cards: as a set or in order.</translation>
    </message>
    <message>
        <source>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</source>
        <translation>Buy a piece for 50 BET a time; when every piece is in place, a bonus picture appears.</translation>
    </message>
    <message>
        <source>Enterでこのゲームを開く</source>
        <translation>Enter opens this game</translation>
    </message>
    <message>
        <source>・ キー操作</source>
        <translation>• Keys</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Kabu</name>
    <message>
        <source>table</source>
        <translation>table</translation>
    </message>
    <message>
        <source>OK hand %1</source>
        <translation>OK hand %1</translation>
    </message>
    <message>
        <source>Again hand %1</source>
        <translation>Again hand %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2, total %3</source>
        <translation>%1: %2, total %3</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>dealer</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>hand %1</translation>
    </message>
    <message>
        <source>the dealer takes all</source>
        <translation>the dealer takes all</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>stake %2 on hand %1</source>
        <translation>stake %2 on hand %1</translation>
    </message>
    <message>
        <source>BET hand %1, %2, pays %3</source>
        <translation>BET hand %1, %2, pays %3</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>%1〜%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>メニュー：その番号のゲームを開く</source>
        <translation>Menu: opens the game of that number</translation>
    </message>
    <message>
        <source>（%1）</source>
        <comment>the games the digits open</comment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two of the games</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Tab / Shift+Tab</source>
        <translation>Tab / Shift+Tab</translation>
    </message>
    <message>
        <source>次のボタンや盤へ／前へ</source>
        <translation>To the next button or board / back</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>盤の中を移動（端では端と知らせる）</source>
        <translation>Move within a board (an edge is told)</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>押す（賭ける、スタート、宝箱を開ける）</source>
        <translation>Press (stake, start, open a chest)</translation>
    </message>
    <message>
        <source>音のオン／オフ（右クリックのメニューにも）</source>
        <translation>Sound on or off (also in the right-click menu)</translation>
    </message>
    <message>
        <source>ゲームの窓：選んだ賭けにその数だけ賭ける</source>
        <translation>Game windows: stake that many credits on the focused bet</translation>
    </message>
    <message>
        <source>ゲームの窓：テーブルの賭けとクレジットを読み上げる</source>
        <translation>Game windows: say the stakes on the table and the credits</translation>
    </message>
    <message>
        <source>ゲームの窓：最後の結果をもう一度読み上げる</source>
        <translation>Game windows: say the last result again</translation>
    </message>
    <message>
        <source>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</source>
        <translation>Game windows: leave for the menu (PLAY OUT); Help, About, records: close</translation>
    </message>
    <message>
        <source>メニュー：成績を見る</source>
        <translation>Menu: show the records</translation>
    </message>
    <message>
        <source>↓ / ↑</source>
        <translation>↓ / ↑</translation>
    </message>
    <message>
        <source>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</source>
        <translation>Help: the next part / the one before, read one at a time</translation>
    </message>
    <message>
        <source>PageDown / PageUp</source>
        <translation>PageDown / PageUp</translation>
    </message>
    <message>
        <source>ヘルプ：１画面ずつスクロールする</source>
        <translation>Help: scroll a screen at a time</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>ヘルプ：先頭／最後までスクロールする</source>
        <translation>Help: scroll to the top / the end</translation>
    </message>
    <message>
        <source>1〜6 1〜6 / A〜I</source>
        <translation>1–6 1–6 / A–I</translation>
    </message>
    <message>
        <source>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</source>
        <translation>Dice: two digits go to that outcome (3, 5 to 3 and 5); A to I to that field (on the lines, to a line through it)</translation>
    </message>
    <message>
        <source>ゲームの窓：STARTを押す（どこにいても）</source>
        <translation>Game windows: press START, wherever the focus is</translation>
    </message>
    <message>
        <source>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</source>
        <translation>Size: larger / smaller / as designed (100 to 300 %; also in the right-click menu)</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>成績</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Plays</translation>
    </message>
    <message>
        <source>賭け</source>
        <translation>Staked</translation>
    </message>
    <message>
        <source>払い戻し</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>還元率</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>公表値</source>
        <translation>Published</translation>
    </message>
    <message>
        <source>最高配当</source>
        <translation>Best win</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>成績をリセット</source>
        <translation>Reset records</translation>
    </message>
    <message>
        <source>100クレジットで再開</source>
        <translation>Start again with 100 credits</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>記録の開始日: %1</source>
        <translation>Recorded since: %1</translation>
    </message>
    <message>
        <source>100クレジットで再開した回数: %1</source>
        <translation>Started again with 100 credits: %1</translation>
    </message>
    <message>
        <source>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</source>
        <translation>Erase all records and record again from today?
Your credits stay as they are.</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>records</source>
        <translation>records</translation>
    </message>
    <message>
        <source>記録外の増減: %1</source>
        <translation>Changes outside the games: %1</translation>
    </message>
</context>
<context>
    <name>Roter</name>
    <message>
        <source>wheel</source>
        <translation>wheel</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>lamp %1</translation>
    </message>
    <message>
        <source>roulette %1</source>
        <translation>roulette %1</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 pays %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, pays %2</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>成績を保存できません。</source>
        <translation>The records cannot be saved.</translation>
    </message>
    <message>
        <source>クレジットを保存できません。</source>
        <translation>The credits cannot be saved.</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、クレジットは保存されていません。</source>
        <translation>You can play on, but your credits are not being saved.</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、成績は保存されていません。</source>
        <translation>You can play on, but the records are not being saved.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>フォルダーまたはファイルに書き込めません</source>
        <translation>the folder or the file cannot be written</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>ファイルの場所に、フォルダーなどファイルでないものがあります</source>
        <translation>something that is not a file (a folder, a device) is in its place</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>中身が読めるテキストではないので、書き込まずにそのままにしています</source>
        <translation>it does not hold text the arcade can read, so it is left as it is</translation>
    </message>
    <message>
        <source>システムのエラー (%1)</source>
        <translation>a system error (%1)</translation>
    </message>
    <message>
        <source>原因のわからないエラー</source>
        <translation>an unknown error</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>flag of Japan</source>
        <translation>flag of Japan</translation>
    </message>
    <message>
        <source>flag of the USA</source>
        <translation>flag of the USA</translation>
    </message>
    <message>
        <source>flag of the UK</source>
        <translation>flag of the UK</translation>
    </message>
    <message>
        <source>flag of Germany</source>
        <translation>flag of Germany</translation>
    </message>
    <message>
        <source>reels</source>
        <translation>reels</translation>
    </message>
    <message>
        <source>reel %1</source>
        <translation>reel %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>UK</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>stake %1</translation>
    </message>
</context>
<context>
    <name>Takara</name>
    <message>
        <source>gold</source>
        <translation>gold</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>closed chest</source>
        <translation>closed chest</translation>
    </message>
    <message>
        <source>chest %1</source>
        <translation>chest %1</translation>
    </message>
    <message>
        <source>倍に挑戦しますか？</source>
        <translation>times? Go on?</translation>
    </message>
    <message>
        <source>START又はBETを押してください。</source>
        <translation>Press START or BET.</translation>
    </message>
    <message>
        <source>Ｏ Ｋ</source>
        <translation>Ｏ Ｋ</translation>
    </message>
    <message>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>chest %1: gold</source>
        <translation>chest %1: gold</translation>
    </message>
    <message>
        <source>chest %1: empty</source>
        <translation>chest %1: empty</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>stake %1</translation>
    </message>
    <message>
        <source>WIN %1. %2</source>
        <translation>WIN %1. %2</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>piece %1</source>
        <translation>piece %1</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>puzzle</translation>
    </message>
    <message>
        <source>bonus picture</source>
        <translation>bonus picture</translation>
    </message>
    <message>
        <source>piece %1, already yours</source>
        <translation>piece %1, already yours</translation>
    </message>
    <message>
        <source>the picture is complete</source>
        <translation>the picture is complete</translation>
    </message>
    <message>
        <source>50 BET, buys a piece, %1 to go</source>
        <translation>50 BET, buys a piece, %1 to go</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>heart</source>
        <translation>heart</translation>
    </message>
    <message>
        <source>club</source>
        <translation>club</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamond</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>spade</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a card face as a screen reader names it: &quot;heart 7&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>card %1 face down</source>
        <translation>card %1 face down</translation>
    </message>
</context>
<context>
    <name>ui::Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>CREDIT %1</source>
        <translation>CREDIT %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>WIN %1, CREDIT %2</source>
        <translation>WIN %1, CREDIT %2</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>No result yet</translation>
    </message>
</context>
<context>
    <name>ui::SoundPresenter</name>
    <message>
        <source>sound off</source>
        <translation>sound off</translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>sound on</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Sound</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入りません</source>
        <translation>size %1 percent does not fit this screen</translation>
    </message>
    <message>
        <source>サイズ %1 %</source>
        <translation>size %1 percent</translation>
    </message>
    <message>
        <source>サイズ %1 %（メニューに戻ったとき）</source>
        <translation>size %1 percent, once back at the menu</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入らないため、%2 % にしました。</source>
        <translation>Size %1 % does not fit this screen, so the arcade is at %2 %.</translation>
    </message>
</context>
</TS>
