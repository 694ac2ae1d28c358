<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ja">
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
        <translation>Zelks Spieleladen</translation>
    </message>
</context>
<context>
    <name>Arcade</name>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelks Spieleladen</translation>
    </message>
    <message>
        <source>既に､起動されています。</source>
        <translation>Zelks Spieleladen läuft bereits.</translation>
    </message>
    <message>
        <source>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</source>
        <translation>Zelks Spieleladen kann nicht starten: Die Sperrdatei lässt sich nicht anlegen.
Grund: %1
Datei: %2</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>Zelks Spieleladen kann nicht starten: Die Sperrdatei eines früheren Starts lässt sich nicht lesen.
Grund: %1
Datei: %2
Wenn der Spieleladen nicht läuft, lösche diese Datei.</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>Zelks Spieleladen kann nicht starten: Die Sperrdatei eines früheren Starts lässt sich nicht löschen.
Grund: %1
Datei: %2
Wenn der Spieleladen nicht läuft, lösche diese Datei.</translation>
    </message>
</context>
<context>
    <name>Bingo</name>
    <message>
        <source>card %1</source>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>drawn numbers</source>
        <translation>gezogene Zahlen</translation>
    </message>
    <message>
        <source>hostess with the ball</source>
        <translation>Moderatorin mit der Kugel</translation>
    </message>
    <message>
        <source>リーチ !</source>
        <translation>FAST BINGO!</translation>
    </message>
    <message>
        <source>lines on card %1</source>
        <translation>Reihen auf Karte %1</translation>
    </message>
    <message>
        <source>odds of card %1</source>
        <translation>Quote von Karte %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>reach on card %1</source>
        <translation>Fast Bingo auf Karte %1</translation>
    </message>
    <message>
        <source>line on card %1</source>
        <translation>Reihe auf Karte %1</translation>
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
        <translation>Einsatz %2 auf Karte %1</translation>
    </message>
    <message>
        <source>bet table</source>
        <translation>Einsatztafel</translation>
    </message>
    <message>
        <source>card %1, odds %2</source>
        <translation>Karte %1, Quote %2</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>順 列（×１０）</source>
        <translation>Folge (×10)</translation>
    </message>
    <message>
        <source>組合せ（×３）</source>
        <translation>Kombi (×3)</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>Lampe %1</translation>
    </message>
    <message>
        <source>mode: %1</source>
        <translation>Modus: %1</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>Wahl %1: %2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>%1, lamp %2 lit</source>
        <translation>%1, Lampe %2 leuchtet</translation>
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
        <translation>Einsatz %1</translation>
    </message>
    <message>
        <source>BET, pays up to %1</source>
        <translation>BET, zahlt bis zu %1</translation>
    </message>
</context>
<context>
    <name>Dango</name>
    <message>
        <source>確定</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>track</source>
        <translation>Rennbahn</translation>
    </message>
    <message>
        <source>dog %1</source>
        <translation>Hund %1</translation>
    </message>
    <message>
        <source>bets</source>
        <translation>Einsätze</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>odds of %1</source>
        <translation>Quote für %1</translation>
    </message>
    <message>
        <source>race: %1 and %2</source>
        <translation>Ziel: %1 und %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>Einsatz %2 auf %1</translation>
    </message>
    <message>
        <source>pays %1</source>
        <translation>zahlt %1</translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>face %1</source>
        <translation>Augenzahl %1</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>Würfel %1 und %2</translation>
    </message>
    <message>
        <source>%1 and %2, pays %3</source>
        <translation>%1 und %2, zahlt %3</translation>
    </message>
    <message>
        <source>stake %3 on %1 and %2</source>
        <translation>Einsatz %3 auf %1 und %2</translation>
    </message>
    <message>
        <source>field %1, pays %2</source>
        <translation>Feld %1, zahlt %2</translation>
    </message>
    <message>
        <source>stake %2 on field %1</source>
        <translation>Einsatz %2 auf Feld %1</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, zahlt %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>Einsatz %2 auf %1</translation>
    </message>
    <message>
        <source>a die shows 1 to 6</source>
        <translation>ein Würfel zeigt 1 bis 6</translation>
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
        <translation>Schatz</translation>
    </message>
    <message>
        <source>ルーレット</source>
        <translation>Roulette</translation>
    </message>
    <message>
        <source>サイコロ</source>
        <translation>Würfel</translation>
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
        <translation>Ende</translation>
    </message>
    <message>
        <source>Ver情報</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>ドッグレース</source>
        <translation>Rennen</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelks Spieleladen</translation>
    </message>
    <message>
        <source>成績を見る (%1)</source>
        <translation>Statistik anzeigen (%1)</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>edge</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>No stakes. %1</source>
        <translation>Keine Einsätze. %1</translation>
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
        <translation>%1 erst nach der Runde</translation>
    </message>
    <message>
        <source>%1 once the stakes are played</source>
        <translation>%1 erst, wenn die Einsätze gespielt sind</translation>
    </message>
    <message>
        <source>%1 once a stake is made</source>
        <translation>%1 erst nach einem Einsatz</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>・ ビンゴ</source>
        <translation>• Bingo</translation>
    </message>
    <message>
        <source>・ 宝探し</source>
        <translation>• Schatz</translation>
    </message>
    <message>
        <source>・ サイコロ</source>
        <translation>• Würfel</translation>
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
        <translation>• Rennen</translation>
    </message>
    <message>
        <source>・ マーク</source>
        <translation>• Farben</translation>
    </message>
    <message>
        <source>・ おまけ</source>
        <translation>• Bonus</translation>
    </message>
    <message>
        <source>１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。</source>
        <translation>12 Zahlen von 1 bis 30 werden gezogen; der Gewinn hängt davon ab, wann eine Reihe waagrecht, senkrecht oder diagonal voll ist.</translation>
    </message>
    <message>
        <source>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</source>
        <translation>Klicke eine Truhe mit Gold an und gewinne das 2-, 4- bis zu 2048-Fache deines Einsatzes.</translation>
    </message>
    <message>
        <source>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</source>
        <translation>Tippe auf den Wurf zweier Würfel: setze auf Ergebnisse oder Gruppen, drücke START, ein Treffer zahlt aus.</translation>
    </message>
    <message>
        <source>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</source>
        <translation>Spielautomat mit einer Gewinnlinie: dreimal dasselbe der gezeigten Symbole zahlt aus.</translation>
    </message>
    <message>
        <source>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</source>
        <translation>Tippe die Zahl, bei der die Lampe stehen bleibt; ein Treffer zahlt deinen Einsatz mal diese Zahl. (0 verliert.)</translation>
    </message>
    <message>
        <source>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</source>
        <translation>Oicho-Kabu mit 2 oder 3 Karten: Mit höchstens 9 und mehr als die Bank gewinnst du. (Zehner fallen weg: 15 zählt 5.)</translation>
    </message>
    <message>
        <source>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</source>
        <translation>Hinweis: Hat die Bank A und 4 oder A und 9, gewinnt sie alle Einsätze.
Drei Karten gleicher Zahl (2, 2, 2) zahlen dem Spieler immer das 5-Fache.</translation>
    </message>
    <message>
        <source>良くある競馬の犬版です１～２位を予想して下さい。</source>
        <translation>Pferderennen mit Hunden: Tippe, welche zwei Hunde als Erste ins Ziel kommen.</translation>
    </message>
    <message>
        <source>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</source>
        <translation>Tippe die Farben von 3 der 5 Karten: als Kombi oder in Folge.</translation>
    </message>
    <message>
        <source>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</source>
        <translation>Kauf ein Teil für je 50 BET; liegen alle Teile an ihrem Platz, erscheint ein Bonusbild.</translation>
    </message>
    <message>
        <source>Enterでこのゲームを開く</source>
        <translation>Enter öffnet dieses Spiel</translation>
    </message>
    <message>
        <source>・ キー操作</source>
        <translation>• Tasten</translation>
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
        <translation>Tisch</translation>
    </message>
    <message>
        <source>OK hand %1</source>
        <translation>OK Hand %1</translation>
    </message>
    <message>
        <source>Again hand %1</source>
        <translation>Again Hand %1</translation>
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
        <translation>%1: %2, Summe %3</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>the dealer takes all</source>
        <translation>die Bank gewinnt alles</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>stake %2 on hand %1</source>
        <translation>Einsatz %2 auf Hand %1</translation>
    </message>
    <message>
        <source>BET hand %1, %2, pays %3</source>
        <translation>BET Hand %1, %2, zahlt %3</translation>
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
        <translation>Menü: öffnet das Spiel mit dieser Nummer</translation>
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
        <translation>Zur nächsten Schaltfläche oder zum nächsten Spielfeld / zurück</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>盤の中を移動（端では端と知らせる）</source>
        <translation>Im Spielfeld bewegen (der Rand wird angesagt)</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>押す（賭ける、スタート、宝箱を開ける）</source>
        <translation>Drücken (setzen, starten, Truhe öffnen)</translation>
    </message>
    <message>
        <source>音のオン／オフ（右クリックのメニューにも）</source>
        <translation>Ton an oder aus (auch im Rechtsklickmenü)</translation>
    </message>
    <message>
        <source>ゲームの窓：選んだ賭けにその数だけ賭ける</source>
        <translation>Spielfenster: so viele Credits setzen, wo der Fokus steht</translation>
    </message>
    <message>
        <source>ゲームの窓：テーブルの賭けとクレジットを読み上げる</source>
        <translation>Spielfenster: Einsätze auf dem Tisch und Credits ansagen</translation>
    </message>
    <message>
        <source>ゲームの窓：最後の結果をもう一度読み上げる</source>
        <translation>Spielfenster: letztes Ergebnis noch einmal ansagen</translation>
    </message>
    <message>
        <source>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</source>
        <translation>Spielfenster: zurück zum Menü (PLAY OUT); Hilfe, Info, Statistik: schließen</translation>
    </message>
    <message>
        <source>メニュー：成績を見る</source>
        <translation>Menü: Statistik anzeigen</translation>
    </message>
    <message>
        <source>↓ / ↑</source>
        <translation>↓ / ↑</translation>
    </message>
    <message>
        <source>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</source>
        <translation>Hilfe: nächster / vorheriger Abschnitt, einzeln vorgelesen</translation>
    </message>
    <message>
        <source>PageDown / PageUp</source>
        <translation>PageDown / PageUp</translation>
    </message>
    <message>
        <source>ヘルプ：１画面ずつスクロールする</source>
        <translation>Hilfe: seitenweise blättern</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>ヘルプ：先頭／最後までスクロールする</source>
        <translation>Hilfe: zum Anfang / zum Ende blättern</translation>
    </message>
    <message>
        <source>1〜6 1〜6 / A〜I</source>
        <translation>1–6 1–6 / A–I</translation>
    </message>
    <message>
        <source>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</source>
        <translation>Würfel: zwei Ziffern gehen zu diesem Ergebnis (3, 5 zu 3 und 5); A bis I zu diesem Feld (auf den Linien zu einer Linie durch das Feld)</translation>
    </message>
    <message>
        <source>ゲームの窓：STARTを押す（どこにいても）</source>
        <translation>Spielfenster: START drücken, egal wo der Fokus steht</translation>
    </message>
    <message>
        <source>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</source>
        <translation>Größe: größer / kleiner / Originalgröße (100 bis 300 %, auch im Rechtsklick-Menü)</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>成績</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>賭け</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>払い戻し</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>還元率</source>
        <translation>Ertrag</translation>
    </message>
    <message>
        <source>公表値</source>
        <translation>Offiziell</translation>
    </message>
    <message>
        <source>最高配当</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>成績をリセット</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>100クレジットで再開</source>
        <translation>Neustart mit 100 Credits</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>記録の開始日: %1</source>
        <translation>Erfasst seit: %1</translation>
    </message>
    <message>
        <source>100クレジットで再開した回数: %1</source>
        <translation>Neustarts mit 100 Credits: %1</translation>
    </message>
    <message>
        <source>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</source>
        <translation>Die ganze Statistik löschen und ab heute neu erfassen?
Deine Credits bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>records</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>記録外の増減: %1</source>
        <translation>Außerhalb der Spiele: %1</translation>
    </message>
</context>
<context>
    <name>Roter</name>
    <message>
        <source>wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>Lampe %1</translation>
    </message>
    <message>
        <source>roulette %1</source>
        <translation>Roulette %1</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 zahlt %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, zahlt %2</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>成績を保存できません。</source>
        <translation>Die Statistik kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>クレジットを保存できません。</source>
        <translation>Die Credits können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、クレジットは保存されていません。</source>
        <translation>Du kannst weiterspielen, aber deine Credits werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、成績は保存されていません。</source>
        <translation>Du kannst weiterspielen, aber die Statistik wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>フォルダーまたはファイルに書き込めません</source>
        <translation>der Ordner oder die Datei ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>die Datei ist nicht lesbar</translation>
    </message>
    <message>
        <source>ファイルの場所に、フォルダーなどファイルでないものがあります</source>
        <translation>an ihrer Stelle liegt etwas, das keine Datei ist (ein Ordner, ein Gerät)</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>中身が読めるテキストではないので、書き込まずにそのままにしています</source>
        <translation>sie enthält keinen Text, den der Spieleladen lesen kann, und bleibt daher unverändert</translation>
    </message>
    <message>
        <source>システムのエラー (%1)</source>
        <translation>ein Systemfehler (%1)</translation>
    </message>
    <message>
        <source>原因のわからないエラー</source>
        <translation>ein unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>flag of Japan</source>
        <translation>Flagge Japans</translation>
    </message>
    <message>
        <source>flag of the USA</source>
        <translation>Flagge der USA</translation>
    </message>
    <message>
        <source>flag of the UK</source>
        <translation>Flagge Großbritanniens</translation>
    </message>
    <message>
        <source>flag of Germany</source>
        <translation>Flagge Deutschlands</translation>
    </message>
    <message>
        <source>reels</source>
        <translation>Walzen</translation>
    </message>
    <message>
        <source>reel %1</source>
        <translation>Walze %1</translation>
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
        <translation>Großbritannien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>Einsatz %1</translation>
    </message>
</context>
<context>
    <name>Takara</name>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>closed chest</source>
        <translation>geschlossene Truhe</translation>
    </message>
    <message>
        <source>chest %1</source>
        <translation>Truhe %1</translation>
    </message>
    <message>
        <source>倍に挑戦しますか？</source>
        <translation>fach wagen?</translation>
    </message>
    <message>
        <source>START又はBETを押してください。</source>
        <translation>START oder BET drücken.</translation>
    </message>
    <message>
        <source>Ｏ Ｋ</source>
        <translation>Ｏ Ｋ</translation>
    </message>
    <message>
        <source>question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>chest %1: gold</source>
        <translation>Truhe %1: Gold</translation>
    </message>
    <message>
        <source>chest %1: empty</source>
        <translation>Truhe %1: leer</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>Einsatz %1</translation>
    </message>
    <message>
        <source>WIN %1. %2</source>
        <translation>Gewinn %1. %2</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>piece %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>bonus picture</source>
        <translation>Bonusbild</translation>
    </message>
    <message>
        <source>piece %1, already yours</source>
        <translation>Teil %1, hast du schon</translation>
    </message>
    <message>
        <source>the picture is complete</source>
        <translation>das Bild ist komplett</translation>
    </message>
    <message>
        <source>50 BET, buys a piece, %1 to go</source>
        <translation>50 BET, kauft ein Teil, noch %1 offen</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>club</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a card face as a screen reader names it: &quot;heart 7&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>card %1 face down</source>
        <translation>Karte %1 verdeckt</translation>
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
        <translation>Credits %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>WIN %1, CREDIT %2</source>
        <translation>Gewinn %1, Credits %2</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Noch kein Ergebnis</translation>
    </message>
</context>
<context>
    <name>ui::SoundPresenter</name>
    <message>
        <source>sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Ton</translation>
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
        <translation>Größe</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入りません</source>
        <translation>Größe %1 Prozent passt nicht auf diesen Bildschirm</translation>
    </message>
    <message>
        <source>サイズ %1 %</source>
        <translation>Größe %1 Prozent</translation>
    </message>
    <message>
        <source>サイズ %1 %（メニューに戻ったとき）</source>
        <translation>Größe %1 Prozent, sobald du zurück im Menü bist</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入らないため、%2 % にしました。</source>
        <translation>Größe %1 % passt nicht auf diesen Bildschirm, daher %2 %.</translation>
    </message>
</context>
</TS>
