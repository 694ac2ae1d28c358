<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Игровой зал Zelk</translation>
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
        <translation>Игровой зал Zelk</translation>
    </message>
    <message>
        <source>既に､起動されています。</source>
        <translation>Игровой зал уже запущен.</translation>
    </message>
    <message>
        <source>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</source>
        <translation>Не удаётся запустить игровой зал: нельзя создать файл блокировки.
Причина: %1
Файл: %2</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>Не удаётся запустить игровой зал: нельзя прочитать файл блокировки, оставшийся от прошлого запуска.
Причина: %1
Файл: %2
Если игровой зал не запущен, удалите этот файл.</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>Не удаётся запустить игровой зал: нельзя удалить файл блокировки, оставшийся от прошлого запуска.
Причина: %1
Файл: %2
Если игровой зал не запущен, удалите этот файл.</translation>
    </message>
</context>
<context>
    <name>Bingo</name>
    <message>
        <source>card %1</source>
        <translation>карточка %1</translation>
    </message>
    <message>
        <source>drawn numbers</source>
        <translation>выпавшие числа</translation>
    </message>
    <message>
        <source>stake %2 on card %1</source>
        <translation>ставка %2 на карточку %1</translation>
    </message>
    <message>
        <source>lines on card %1</source>
        <translation>линии карточки %1</translation>
    </message>
    <message>
        <source>odds of card %1</source>
        <translation>коэффициент карточки %1</translation>
    </message>
    <message>
        <source>bet table</source>
        <translation>стол ставок</translation>
    </message>
    <message>
        <source>hostess with the ball</source>
        <translation>ведущая с шаром</translation>
    </message>
    <message>
        <source>リーチ !</source>
        <translation>Почти линия!</translation>
    </message>
    <message>
        <source>card %1, odds %2</source>
        <translation>карточка %1, коэффициент %2</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>число %1</translation>
    </message>
    <message>
        <source>reach on card %1</source>
        <translation>почти линия на карточке %1</translation>
    </message>
    <message>
        <source>line on card %1</source>
        <translation>линия на карточке %1</translation>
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
        <translation>Порядок ×10</translation>
    </message>
    <message>
        <source>組合せ（×３）</source>
        <translation>Набор ×3</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>лампа %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>ставка %1</translation>
    </message>
    <message>
        <source>mode: %1</source>
        <translation>режим: %1</translation>
    </message>
    <message>
        <source>BET, pays up to %1</source>
        <translation>BET, выплата до %1</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>выбор %1: %2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>карта %1: %2</translation>
    </message>
    <message>
        <source>%1, lamp %2 lit</source>
        <translation>%1, горит лампа %2</translation>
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
        <translation>трек</translation>
    </message>
    <message>
        <source>dog %1</source>
        <translation>собака %1</translation>
    </message>
    <message>
        <source>bets</source>
        <translation>ставки</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>odds of %1</source>
        <translation>коэффициент %1</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>ставка %2 на %1</translation>
    </message>
    <message>
        <source>result</source>
        <translation>результат</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>pays %1</source>
        <translation>выплата %1</translation>
    </message>
    <message>
        <source>race: %1 and %2</source>
        <translation>забег: %1 и %2</translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>board</source>
        <translation>поле</translation>
    </message>
    <message>
        <source>%1 and %2, pays %3</source>
        <translation>%1 и %2, выплата %3</translation>
    </message>
    <message>
        <source>stake %3 on %1 and %2</source>
        <translation>ставка %3 на %1 и %2</translation>
    </message>
    <message>
        <source>field %1, pays %2</source>
        <translation>сектор %1, выплата %2</translation>
    </message>
    <message>
        <source>stake %2 on field %1</source>
        <translation>ставка %2 на сектор %1</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, выплата %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>ставка %2 на %1</translation>
    </message>
    <message>
        <source>face %1</source>
        <translation>грань %1</translation>
    </message>
    <message>
        <source>a die shows 1 to 6</source>
        <translation>на кубике от 1 до 6</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>выпало %1 и %2</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>кубик %1</translation>
    </message>
</context>
<context>
    <name>GameMain</name>
    <message>
        <source>ビンゴ</source>
        <translation>Бинго</translation>
    </message>
    <message>
        <source>サイコロ</source>
        <translation>Кости</translation>
    </message>
    <message>
        <source>ドッグレース</source>
        <translation>Бега</translation>
    </message>
    <message>
        <source>かぶ</source>
        <translation>Кабу</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>Масти</translation>
    </message>
    <message>
        <source>おまけ</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>ルーレット</source>
        <translation>Рулетка</translation>
    </message>
    <message>
        <source>スロット</source>
        <translation>Слот</translation>
    </message>
    <message>
        <source>宝探し</source>
        <translation>Клад</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ver情報</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Игровой зал Zelk</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>клавиша %1</translation>
    </message>
    <message>
        <source>成績を見る (%1)</source>
        <translation>Открыть статистику (%1)</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>edge</source>
        <translation>край</translation>
    </message>
    <message>
        <source>No stakes. %1</source>
        <translation>Ставок нет. %1</translation>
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
        <translation>%1 — после окончания игры</translation>
    </message>
    <message>
        <source>%1 once the stakes are played</source>
        <translation>%1 — после розыгрыша ставок</translation>
    </message>
    <message>
        <source>%1 once a stake is made</source>
        <translation>%1 — после ставки</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>・ ビンゴ</source>
        <translation>• Бинго</translation>
    </message>
    <message>
        <source>１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。</source>
        <translation>Выпадают 12 чисел от 1 до 30. Чем раньше сложится ряд, столбец или диагональ, тем выше выплата.</translation>
    </message>
    <message>
        <source>・ サイコロ</source>
        <translation>• Кости</translation>
    </message>
    <message>
        <source>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</source>
        <translation>Угадайте бросок двух кубиков: ставьте на комбинации или группы, затем START; угадали — выплата.</translation>
    </message>
    <message>
        <source>・ ドッグレース</source>
        <translation>• Бега</translation>
    </message>
    <message>
        <source>良くある競馬の犬版です１～２位を予想して下さい。</source>
        <translation>Те же скачки, только бегут собаки: угадайте, кто придёт первым и вторым.</translation>
    </message>
    <message>
        <source>・ かぶ</source>
        <translation>• Кабу</translation>
    </message>
    <message>
        <source>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</source>
        <translation>Оитё-кабу на 2–3 картах: до 9 очков и больше, чем у дилера, — победа. (Десятки отбрасываются: 15 — это 5.)</translation>
    </message>
    <message>
        <source>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</source>
        <translation>Внимание: туз и 4 или туз и 9 у дилера забирают все ставки.
Три одинаковые карты у игрока (2, 2, 2) всегда дают выплату ×5.</translation>
    </message>
    <message>
        <source>・ マーク</source>
        <translation>• Масти</translation>
    </message>
    <message>
        <source>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</source>
        <translation>Угадайте масти 3 карт из 5: набором или по порядку.</translation>
    </message>
    <message>
        <source>・ おまけ</source>
        <translation>• Бонус</translation>
    </message>
    <message>
        <source>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</source>
        <translation>Каждый фрагмент стоит 50 BET; соберёте все — появится бонусная картинка.</translation>
    </message>
    <message>
        <source>・ ルーレット</source>
        <translation>• Рулетка</translation>
    </message>
    <message>
        <source>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</source>
        <translation>Угадайте, где остановится лампа: выплата — ставка, умноженная на это число. (0 — проигрыш.)</translation>
    </message>
    <message>
        <source>・ スロット</source>
        <translation>• Слот</translation>
    </message>
    <message>
        <source>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</source>
        <translation>Автомат на одну линию: три одинаковых заданных символа в ряд дают выплату.</translation>
    </message>
    <message>
        <source>・ 宝探し</source>
        <translation>• Клад</translation>
    </message>
    <message>
        <source>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</source>
        <translation>Щёлкайте по сундукам с золотом и выигрывайте ставку ×2, ×4 и так далее до ×2048.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Enterでこのゲームを開く</source>
        <translation>Enter открывает эту игру</translation>
    </message>
    <message>
        <source>・ キー操作</source>
        <translation>• Клавиши</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>Kabu</name>
    <message>
        <source>table</source>
        <translation>стол</translation>
    </message>
    <message>
        <source>stake %2 on hand %1</source>
        <translation>ставка %2 на руку %1</translation>
    </message>
    <message>
        <source>OK hand %1</source>
        <translation>OK, рука %1</translation>
    </message>
    <message>
        <source>Again hand %1</source>
        <translation>Again (ещё карту), рука %1</translation>
    </message>
    <message>
        <source>BET hand %1, %2, pays %3</source>
        <translation>BET, рука %1, %2, выплата %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, total %3</source>
        <translation>%1: %2, сумма %3</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>дилер</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>рука %1</translation>
    </message>
    <message>
        <source>the dealer takes all</source>
        <translation>дилер забирает всё</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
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
        <translation>Меню: открыть игру с этим номером</translation>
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
        <translation>К следующей кнопке или полю / назад</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>盤の中を移動（端では端と知らせる）</source>
        <translation>Ходить по полю (о крае сообщается)</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>押す（賭ける、スタート、宝箱を開ける）</source>
        <translation>Нажать (ставка, старт, открыть сундук)</translation>
    </message>
    <message>
        <source>音のオン／オフ（右クリックのメニューにも）</source>
        <translation>Звук вкл./выкл. (также в меню правой кнопки)</translation>
    </message>
    <message>
        <source>ゲームの窓：選んだ賭けにその数だけ賭ける</source>
        <translation>Окна игр: поставить столько кредитов на выбранное место</translation>
    </message>
    <message>
        <source>ゲームの窓：テーブルの賭けとクレジットを読み上げる</source>
        <translation>Окна игр: зачитать ставки на столе и кредиты</translation>
    </message>
    <message>
        <source>ゲームの窓：STARTを押す（どこにいても）</source>
        <translation>Окна игр: нажать START, где бы ни был фокус</translation>
    </message>
    <message>
        <source>ゲームの窓：最後の結果をもう一度読み上げる</source>
        <translation>Окна игр: повторить последний результат</translation>
    </message>
    <message>
        <source>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</source>
        <translation>Окна игр: выйти в меню (PLAY OUT); справка, «Инфо», статистика: закрыть</translation>
    </message>
    <message>
        <source>1〜6 1〜6 / A〜I</source>
        <translation>1–6 1–6 / A–I</translation>
    </message>
    <message>
        <source>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</source>
        <translation>Кости: две цифры — к этой комбинации (3, 5 — к 3 и 5); A–I — к этому сектору (на линиях — к линии через него)</translation>
    </message>
    <message>
        <source>メニュー：成績を見る</source>
        <translation>Меню: открыть статистику</translation>
    </message>
    <message>
        <source>↓ / ↑</source>
        <translation>↓ / ↑</translation>
    </message>
    <message>
        <source>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</source>
        <translation>Справка: следующий / предыдущий раздел, по одному</translation>
    </message>
    <message>
        <source>PageDown / PageUp</source>
        <translation>PageDown / PageUp</translation>
    </message>
    <message>
        <source>ヘルプ：１画面ずつスクロールする</source>
        <translation>Справка: прокрутка на экран</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>ヘルプ：先頭／最後までスクロールする</source>
        <translation>Справка: прокрутка в начало / в конец</translation>
    </message>
    <message>
        <source>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</source>
        <translation>Размер: крупнее / мельче / исходный (100–300 %, также в меню правой кнопки)</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>成績</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Игр</translation>
    </message>
    <message>
        <source>賭け</source>
        <translation>Ставки</translation>
    </message>
    <message>
        <source>払い戻し</source>
        <translation>Выплаты</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>還元率</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>公表値</source>
        <translation>Заявлено</translation>
    </message>
    <message>
        <source>最高配当</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>records</source>
        <translation>статистика</translation>
    </message>
    <message>
        <source>成績をリセット</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>100クレジットで再開</source>
        <translation>Снова 100 кредитов</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>記録の開始日: %1</source>
        <translation>Статистика с %1</translation>
    </message>
    <message>
        <source>100クレジットで再開した回数: %1</source>
        <translation>Начато заново со 100: %1</translation>
    </message>
    <message>
        <source>記録外の増減: %1</source>
        <translation>Изменения вне игр: %1</translation>
    </message>
    <message>
        <source>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</source>
        <translation>Стереть всю статистику и вести её заново с сегодняшнего дня?
Кредиты останутся как есть.</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Roter</name>
    <message>
        <source>wheel</source>
        <translation>колесо</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>лампа %1</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1: выплата %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, выплата %2</translation>
    </message>
    <message>
        <source>roulette %1</source>
        <translation>рулетка: %1</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>成績を保存できません。</source>
        <translation>Не удаётся сохранить статистику.</translation>
    </message>
    <message>
        <source>クレジットを保存できません。</source>
        <translation>Не удаётся сохранить кредиты.</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、クレジットは保存されていません。</source>
        <translation>Играть можно и дальше, но кредиты не сохраняются.</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、成績は保存されていません。</source>
        <translation>Играть можно и дальше, но статистика не сохраняется.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>フォルダーまたはファイルに書き込めません</source>
        <translation>нельзя записать в папку или файл</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>файл не читается</translation>
    </message>
    <message>
        <source>ファイルの場所に、フォルダーなどファイルでないものがあります</source>
        <translation>на месте файла находится что-то другое (папка, устройство)</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>файл слишком большой</translation>
    </message>
    <message>
        <source>中身が読めるテキストではないので、書き込まずにそのままにしています</source>
        <translation>в нём нет текста, понятного программе, поэтому он оставлен как есть</translation>
    </message>
    <message>
        <source>システムのエラー (%1)</source>
        <translation>системная ошибка (%1)</translation>
    </message>
    <message>
        <source>原因のわからないエラー</source>
        <translation>неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>США</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>flag of Japan</source>
        <translation>флаг Японии</translation>
    </message>
    <message>
        <source>flag of the USA</source>
        <translation>флаг США</translation>
    </message>
    <message>
        <source>flag of the UK</source>
        <translation>флаг Великобритании</translation>
    </message>
    <message>
        <source>flag of Germany</source>
        <translation>флаг Германии</translation>
    </message>
    <message>
        <source>reels</source>
        <translation>барабаны</translation>
    </message>
    <message>
        <source>reel %1</source>
        <translation>барабан %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>ставка %1</translation>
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
        <translation>золото</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>closed chest</source>
        <translation>закрытый сундук</translation>
    </message>
    <message>
        <source>chest %1</source>
        <translation>сундук %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>ставка %1</translation>
    </message>
    <message>
        <source>question</source>
        <translation>вопрос</translation>
    </message>
    <message>
        <source>倍に挑戦しますか？</source>
        <translation>крат? Дальше?</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>подсказка</translation>
    </message>
    <message>
        <source>START又はBETを押してください。</source>
        <translation>Нажмите START/BET.</translation>
    </message>
    <message>
        <source>Ｏ Ｋ</source>
        <translation>Ｏ Ｋ</translation>
    </message>
    <message>
        <source>chest %1: gold</source>
        <translation>сундук %1: золото</translation>
    </message>
    <message>
        <source>WIN %1. %2</source>
        <translation>Выплата %1. %2</translation>
    </message>
    <message>
        <source>chest %1: empty</source>
        <translation>сундук %1: пусто</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>puzzle</source>
        <translation>пазл</translation>
    </message>
    <message>
        <source>piece %1</source>
        <translation>фрагмент %1</translation>
    </message>
    <message>
        <source>bonus picture</source>
        <translation>бонусная картинка</translation>
    </message>
    <message>
        <source>50 BET, buys a piece, %1 to go</source>
        <translation>50 BET, купить фрагмент, осталось %1</translation>
    </message>
    <message>
        <source>piece %1, already yours</source>
        <translation>фрагмент %1, уже ваш</translation>
    </message>
    <message>
        <source>the picture is complete</source>
        <translation>картинка собрана</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>heart</source>
        <translation>червы</translation>
    </message>
    <message>
        <source>club</source>
        <translation>трефы</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>бубны</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>пики</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a card face as a screen reader names it: &quot;heart 7&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>card %1 face down</source>
        <translation>карта %1 рубашкой вверх</translation>
    </message>
</context>
<context>
    <name>ui::Announcer</name>
    <message>
        <source>CREDIT %1</source>
        <translation>Кредиты %1</translation>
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
        <translation>Выплата %1, кредиты %2</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Результата пока нет</translation>
    </message>
</context>
<context>
    <name>ui::SoundPresenter</name>
    <message>
        <source>sound off</source>
        <translation>звук выключен</translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>звук включён</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Звук</translation>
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
        <translation>Размер</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入りません</source>
        <translation>размер %1 процентов не помещается на экране</translation>
    </message>
    <message>
        <source>サイズ %1 %</source>
        <translation>размер %1 процентов</translation>
    </message>
    <message>
        <source>サイズ %1 %（メニューに戻ったとき）</source>
        <translation>размер %1 процентов — после возврата в меню</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入らないため、%2 % にしました。</source>
        <translation>Размер %1 % не помещается на экране, выбран %2 %.</translation>
    </message>
</context>
</TS>
