<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Salón de juegos de Zelk</translation>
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
        <translation>Salón de juegos de Zelk</translation>
    </message>
    <message>
        <source>既に､起動されています。</source>
        <translation>El salón de juegos ya está abierto.</translation>
    </message>
    <message>
        <source>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</source>
        <translation>El salón de juegos no puede arrancar: no se puede crear su archivo de bloqueo.
Motivo: %1
Archivo: %2</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>El salón de juegos no puede arrancar: no se puede leer el archivo de bloqueo que dejó una sesión anterior.
Motivo: %1
Archivo: %2
Si el salón de juegos no está abierto, borra este archivo.</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>El salón de juegos no puede arrancar: no se puede eliminar el archivo de bloqueo que dejó una sesión anterior.
Motivo: %1
Archivo: %2
Si el salón de juegos no está abierto, borra este archivo.</translation>
    </message>
</context>
<context>
    <name>Bingo</name>
    <message>
        <source>card %1</source>
        <translation>cartón %1</translation>
    </message>
    <message>
        <source>drawn numbers</source>
        <translation>números cantados</translation>
    </message>
    <message>
        <source>stake %2 on card %1</source>
        <translation>apuesta %2 al cartón %1</translation>
    </message>
    <message>
        <source>lines on card %1</source>
        <translation>líneas del cartón %1</translation>
    </message>
    <message>
        <source>odds of card %1</source>
        <translation>cuotas del cartón %1</translation>
    </message>
    <message>
        <source>bet table</source>
        <translation>tabla de apuestas</translation>
    </message>
    <message>
        <source>hostess with the ball</source>
        <translation>azafata con la bola</translation>
    </message>
    <message>
        <source>リーチ !</source>
        <translation>¡A UNA!</translation>
    </message>
    <message>
        <source>card %1, odds %2</source>
        <translation>cartón %1, cuota %2</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>reach on card %1</source>
        <translation>el cartón %1 está a una</translation>
    </message>
    <message>
        <source>line on card %1</source>
        <translation>línea en el cartón %1</translation>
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
</context>
<context>
    <name>Card</name>
    <message>
        <source>順 列（×１０）</source>
        <translation>Orden (×10)</translation>
    </message>
    <message>
        <source>組合せ（×３）</source>
        <translation>Grupo (×3)</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>luz %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>apuesta %1</translation>
    </message>
    <message>
        <source>mode: %1</source>
        <translation>modo: %1</translation>
    </message>
    <message>
        <source>BET, pays up to %1</source>
        <translation>BET, paga hasta %1</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>opción %1: %2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>carta %1: %2</translation>
    </message>
    <message>
        <source>%1, lamp %2 lit</source>
        <translation>%1, luz %2 encendida</translation>
    </message>
    <message>
        <source>WIN!!</source>
        <translation>WIN!!</translation>
    </message>
    <message>
        <source>LOST!</source>
        <translation>LOST!</translation>
    </message>
</context>
<context>
    <name>Dango</name>
    <message>
        <source>track</source>
        <translation>pista</translation>
    </message>
    <message>
        <source>dog %1</source>
        <translation>galgo %1</translation>
    </message>
    <message>
        <source>bets</source>
        <translation>apuestas</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>odds of %1</source>
        <translation>cuota del %1</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>apuesta %2 al %1</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>pays %1</source>
        <translation>paga %1</translation>
    </message>
    <message>
        <source>race: %1 and %2</source>
        <translation>carrera: %1 y %2</translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>board</source>
        <translation>tablero</translation>
    </message>
    <message>
        <source>%1 and %2, pays %3</source>
        <translation>%1 y %2, paga %3</translation>
    </message>
    <message>
        <source>stake %3 on %1 and %2</source>
        <translation>apuesta %3 al %1 y %2</translation>
    </message>
    <message>
        <source>field %1, pays %2</source>
        <translation>casilla %1, paga %2</translation>
    </message>
    <message>
        <source>stake %2 on field %1</source>
        <translation>apuesta %2 a la casilla %1</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, paga %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>apuesta %2 a %1</translation>
    </message>
    <message>
        <source>face %1</source>
        <translation>cara %1</translation>
    </message>
    <message>
        <source>a die shows 1 to 6</source>
        <translation>un dado va del 1 al 6</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>dados %1 y %2</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>dado %1</translation>
    </message>
</context>
<context>
    <name>GameMain</name>
    <message>
        <source>ビンゴ</source>
        <translation>Bingo</translation>
    </message>
    <message>
        <source>サイコロ</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>ドッグレース</source>
        <translation>Galgos</translation>
    </message>
    <message>
        <source>かぶ</source>
        <translation>Kabu</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>Palos</translation>
    </message>
    <message>
        <source>おまけ</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>ルーレット</source>
        <translation>Ruleta</translation>
    </message>
    <message>
        <source>スロット</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>宝探し</source>
        <translation>Tesoro</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Salir</translation>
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
        <source>Zelkのゲーム屋さん</source>
        <translation>Salón de juegos de Zelk</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>tecla %1</translation>
    </message>
    <message>
        <source>成績を見る (%1)</source>
        <translation>Ver estadísticas (%1)</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>edge</source>
        <translation>borde</translation>
    </message>
    <message>
        <source>No stakes. %1</source>
        <translation>Sin apuestas. %1</translation>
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
        <translation>%1 cuando acabe la jugada</translation>
    </message>
    <message>
        <source>%1 once the stakes are played</source>
        <translation>%1 cuando se jueguen las apuestas</translation>
    </message>
    <message>
        <source>%1 once a stake is made</source>
        <translation>%1 cuando haya una apuesta</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>・ ビンゴ</source>
        <translation>• Bingo</translation>
    </message>
    <message>
        <source>１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。</source>
        <translation>Salen 12 números del 1 al 30; el premio depende de la bola con la que cantas línea (horizontal, vertical o diagonal).</translation>
    </message>
    <message>
        <source>・ サイコロ</source>
        <translation>• Dados</translation>
    </message>
    <message>
        <source>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</source>
        <translation>Adivina la tirada de dos dados: apuesta a resultados o a grupos, pulsa START y, si aciertas, cobras el premio.</translation>
    </message>
    <message>
        <source>・ ドッグレース</source>
        <translation>• Galgos</translation>
    </message>
    <message>
        <source>良くある競馬の犬版です１～２位を予想して下さい。</source>
        <translation>Como las carreras de caballos, pero con galgos: adivina los dos primeros.</translation>
    </message>
    <message>
        <source>・ かぶ</source>
        <translation>• Kabu</translation>
    </message>
    <message>
        <source>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</source>
        <translation>Oicho-Kabu con 2 o 3 cartas: ganas con 9 o menos si superas a la banca. (Las decenas no cuentan: 15 vale 5.)</translation>
    </message>
    <message>
        <source>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</source>
        <translation>Nota: si la banca saca A y 4 o A y 9, se lleva todas las apuestas.
Tres cartas del mismo número (2, 2, 2) en una mano pagan siempre 5 veces.</translation>
    </message>
    <message>
        <source>・ マーク</source>
        <translation>• Palos</translation>
    </message>
    <message>
        <source>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</source>
        <translation>Adivina los palos de 3 de las 5 cartas: en grupo o en orden.</translation>
    </message>
    <message>
        <source>・ おまけ</source>
        <translation>• Extra</translation>
    </message>
    <message>
        <source>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</source>
        <translation>Compra una pieza por 50 BET cada vez; cuando estén todas en su sitio, aparece una imagen extra.</translation>
    </message>
    <message>
        <source>・ ルーレット</source>
        <translation>• Ruleta</translation>
    </message>
    <message>
        <source>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</source>
        <translation>Adivina el número en que se para la luz; si aciertas, tu apuesta se multiplica por ese número. (El 0 pierde.)</translation>
    </message>
    <message>
        <source>・ スロット</source>
        <translation>• Slot</translation>
    </message>
    <message>
        <source>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</source>
        <translation>Tragaperras de una línea: tres figuras iguales de la tabla dan premio.</translation>
    </message>
    <message>
        <source>・ 宝探し</source>
        <translation>• Tesoro</translation>
    </message>
    <message>
        <source>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</source>
        <translation>Haz clic en un cofre con tesoro para ganar 2, 4 y hasta 2048 veces tu apuesta.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Enterでこのゲームを開く</source>
        <translation>Enter abre este juego</translation>
    </message>
    <message>
        <source>・ キー操作</source>
        <translation>• Teclas</translation>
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
        <translation>mesa</translation>
    </message>
    <message>
        <source>stake %2 on hand %1</source>
        <translation>apuesta %2 a la mano %1</translation>
    </message>
    <message>
        <source>OK hand %1</source>
        <translation>OK mano %1</translation>
    </message>
    <message>
        <source>Again hand %1</source>
        <translation>Again mano %1</translation>
    </message>
    <message>
        <source>BET hand %1, %2, pays %3</source>
        <translation>BET mano %1, %2, paga %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, total %3</source>
        <translation>%1: %2, total %3</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>banca</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>mano %1</translation>
    </message>
    <message>
        <source>the dealer takes all</source>
        <translation>la banca se lo lleva todo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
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
        <translation>Menú: abrir el juego de ese número</translation>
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
        <translation>Al siguiente botón o tablero / atrás</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>盤の中を移動（端では端と知らせる）</source>
        <translation>Moverse por el tablero (avisa al llegar al borde)</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>押す（賭ける、スタート、宝箱を開ける）</source>
        <translation>Pulsar (apostar, empezar, abrir un cofre)</translation>
    </message>
    <message>
        <source>音のオン／オフ（右クリックのメニューにも）</source>
        <translation>Activar o desactivar el sonido (también en el menú del botón derecho)</translation>
    </message>
    <message>
        <source>ゲームの窓：選んだ賭けにその数だけ賭ける</source>
        <translation>Juegos: apostar ese número de créditos en la apuesta seleccionada</translation>
    </message>
    <message>
        <source>ゲームの窓：テーブルの賭けとクレジットを読み上げる</source>
        <translation>Juegos: leer las apuestas de la mesa y los créditos</translation>
    </message>
    <message>
        <source>ゲームの窓：STARTを押す（どこにいても）</source>
        <translation>Juegos: pulsar START, esté donde esté el foco</translation>
    </message>
    <message>
        <source>ゲームの窓：最後の結果をもう一度読み上げる</source>
        <translation>Juegos: repetir el último resultado</translation>
    </message>
    <message>
        <source>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</source>
        <translation>Juegos: volver al menú (PLAY OUT); Ayuda, Info, estadísticas: cerrar</translation>
    </message>
    <message>
        <source>1〜6 1〜6 / A〜I</source>
        <translation>1–6 1–6 / A–I</translation>
    </message>
    <message>
        <source>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</source>
        <translation>Dados: dos cifras llevan a ese resultado (3, 5 al 3 y 5); de la A a la I, a esa casilla (en las líneas, a una línea que pasa por ella)</translation>
    </message>
    <message>
        <source>メニュー：成績を見る</source>
        <translation>Menú: ver estadísticas</translation>
    </message>
    <message>
        <source>↓ / ↑</source>
        <translation>↓ / ↑</translation>
    </message>
    <message>
        <source>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</source>
        <translation>Ayuda: parte siguiente / anterior, leídas de una en una</translation>
    </message>
    <message>
        <source>PageDown / PageUp</source>
        <translation>PageDown / PageUp</translation>
    </message>
    <message>
        <source>ヘルプ：１画面ずつスクロールする</source>
        <translation>Ayuda: desplazar pantalla a pantalla</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>ヘルプ：先頭／最後までスクロールする</source>
        <translation>Ayuda: ir al principio / al final</translation>
    </message>
    <message>
        <source>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</source>
        <translation>Tamaño: más grande / más pequeño / original (100 a 300 %, también en el menú del clic derecho)</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>成績</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>賭け</source>
        <translation>Apostado</translation>
    </message>
    <message>
        <source>払い戻し</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>還元率</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>公表値</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <source>最高配当</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>records</source>
        <translation>estadísticas</translation>
    </message>
    <message>
        <source>成績をリセット</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>100クレジットで再開</source>
        <translation>Reiniciar con 100 créditos</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>記録の開始日: %1</source>
        <translation>Datos desde: %1</translation>
    </message>
    <message>
        <source>100クレジットで再開した回数: %1</source>
        <translation>Reinicios con 100 créditos: %1</translation>
    </message>
    <message>
        <source>記録外の増減: %1</source>
        <translation>Cambios fuera del juego: %1</translation>
    </message>
    <message>
        <source>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</source>
        <translation>¿Poner a cero las estadísticas y empezar a contar desde hoy?
Tus créditos no cambian.</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Roter</name>
    <message>
        <source>wheel</source>
        <translation>rueda</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>luz %1</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 paga %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, paga %2</translation>
    </message>
    <message>
        <source>roulette %1</source>
        <translation>ruleta %1</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>成績を保存できません。</source>
        <translation>No se pueden guardar las estadísticas.</translation>
    </message>
    <message>
        <source>クレジットを保存できません。</source>
        <translation>No se pueden guardar los créditos.</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、クレジットは保存されていません。</source>
        <translation>Puedes seguir jugando, pero tus créditos no se están guardando.</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、成績は保存されていません。</source>
        <translation>Puedes seguir jugando, pero las estadísticas no se están guardando.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>フォルダーまたはファイルに書き込めません</source>
        <translation>no se puede escribir en la carpeta o en el archivo</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>ファイルの場所に、フォルダーなどファイルでないものがあります</source>
        <translation>en su lugar hay algo que no es un archivo (una carpeta, un dispositivo)</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>中身が読めるテキストではないので、書き込まずにそのままにしています</source>
        <translation>no contiene texto que el salón de juegos pueda leer, así que se deja como está</translation>
    </message>
    <message>
        <source>システムのエラー (%1)</source>
        <translation>error del sistema (%1)</translation>
    </message>
    <message>
        <source>原因のわからないエラー</source>
        <translation>error desconocido</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>flag of Japan</source>
        <translation>bandera de Japón</translation>
    </message>
    <message>
        <source>flag of the USA</source>
        <translation>bandera de Estados Unidos</translation>
    </message>
    <message>
        <source>flag of the UK</source>
        <translation>bandera del Reino Unido</translation>
    </message>
    <message>
        <source>flag of Germany</source>
        <translation>bandera de Alemania</translation>
    </message>
    <message>
        <source>reels</source>
        <translation>rodillos</translation>
    </message>
    <message>
        <source>reel %1</source>
        <translation>rodillo %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>apuesta %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Takara</name>
    <message>
        <source>gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>closed chest</source>
        <translation>cofre cerrado</translation>
    </message>
    <message>
        <source>chest %1</source>
        <translation>cofre %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>apuesta %1</translation>
    </message>
    <message>
        <source>question</source>
        <translation>pregunta</translation>
    </message>
    <message>
        <source>倍に挑戦しますか？</source>
        <translation>veces ¿Vamos?</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>START又はBETを押してください。</source>
        <translation>Pulsa START o BET.</translation>
    </message>
    <message>
        <source>Ｏ Ｋ</source>
        <translation>Ｏ Ｋ</translation>
    </message>
    <message>
        <source>chest %1: gold</source>
        <translation>cofre %1: oro</translation>
    </message>
    <message>
        <source>WIN %1. %2</source>
        <translation>Premio %1. %2</translation>
    </message>
    <message>
        <source>chest %1: empty</source>
        <translation>cofre %1: vacío</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>puzzle</source>
        <translation>puzle</translation>
    </message>
    <message>
        <source>piece %1</source>
        <translation>pieza %1</translation>
    </message>
    <message>
        <source>bonus picture</source>
        <translation>imagen extra</translation>
    </message>
    <message>
        <source>50 BET, buys a piece, %1 to go</source>
        <translation>50 BET, compra una pieza, faltan %1</translation>
    </message>
    <message>
        <source>piece %1, already yours</source>
        <translation>pieza %1, ya la tienes</translation>
    </message>
    <message>
        <source>the picture is complete</source>
        <translation>la imagen está completa</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>heart</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>club</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a card face as a screen reader names it: &quot;heart 7&quot;</extracomment>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>card %1 face down</source>
        <translation>carta %1 boca abajo</translation>
    </message>
</context>
<context>
    <name>ui::Announcer</name>
    <message>
        <source>CREDIT %1</source>
        <translation>Créditos %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>WIN %1, CREDIT %2</source>
        <translation>Premio %1, créditos %2</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Aún no hay resultado</translation>
    </message>
</context>
<context>
    <name>ui::SoundPresenter</name>
    <message>
        <source>sound off</source>
        <translation>sonido desactivado</translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>sonido activado</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Sonido</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入りません</source>
        <translation>tamaño %1 por ciento: no cabe en esta pantalla</translation>
    </message>
    <message>
        <source>サイズ %1 %</source>
        <translation>tamaño %1 por ciento</translation>
    </message>
    <message>
        <source>サイズ %1 %（メニューに戻ったとき）</source>
        <translation>tamaño %1 por ciento, al volver al menú</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入らないため、%2 % にしました。</source>
        <translation>El tamaño %1 % no cabe en esta pantalla; se usa %2 %.</translation>
    </message>
</context>
</TS>
