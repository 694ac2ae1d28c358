<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ja">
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
        <translation>La boutique de jeux de Zelk</translation>
    </message>
</context>
<context>
    <name>Arcade</name>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>La boutique de jeux de Zelk</translation>
    </message>
    <message>
        <source>既に､起動されています。</source>
        <translation>La boutique de jeux de Zelk est déjà lancée.</translation>
    </message>
    <message>
        <source>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</source>
        <translation>Impossible de lancer la boutique de jeux&#xa0;: son fichier de verrouillage ne peut pas être créé.
Raison&#xa0;: %1
Fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>Impossible de lancer la boutique de jeux&#xa0;: le fichier de verrouillage laissé par un lancement précédent est illisible.
Raison&#xa0;: %1
Fichier&#xa0;: %2
Si la boutique de jeux n&apos;est pas lancée, supprimez ce fichier.</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>Impossible de lancer la boutique de jeux&#xa0;: le fichier de verrouillage laissé par un lancement précédent ne peut pas être supprimé.
Raison&#xa0;: %1
Fichier&#xa0;: %2
Si la boutique de jeux n&apos;est pas lancée, supprimez ce fichier.</translation>
    </message>
</context>
<context>
    <name>Bingo</name>
    <message>
        <source>card %1</source>
        <translation>carton %1</translation>
    </message>
    <message>
        <source>drawn numbers</source>
        <translation>numéros tirés</translation>
    </message>
    <message>
        <source>hostess with the ball</source>
        <translation>hôtesse avec la boule</translation>
    </message>
    <message>
        <source>リーチ !</source>
        <translation>PRESQUE BINGO&#xa0;!</translation>
    </message>
    <message>
        <source>lines on card %1</source>
        <translation>lignes du carton %1</translation>
    </message>
    <message>
        <source>odds of card %1</source>
        <translation>cote du carton %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numéro %1</translation>
    </message>
    <message>
        <source>reach on card %1</source>
        <translation>presque bingo sur le carton %1</translation>
    </message>
    <message>
        <source>line on card %1</source>
        <translation>ligne sur le carton %1</translation>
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
        <translation>mise %2 sur le carton %1</translation>
    </message>
    <message>
        <source>bet table</source>
        <translation>tableau des mises</translation>
    </message>
    <message>
        <source>card %1, odds %2</source>
        <translation>carton %1, cote %2</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>順 列（×１０）</source>
        <translation>Ordre (×10)</translation>
    </message>
    <message>
        <source>組合せ（×３）</source>
        <translation>Combi (×3)</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>lampe %1</translation>
    </message>
    <message>
        <source>mode: %1</source>
        <translation>mode&#xa0;: %1</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>choix %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, lamp %2 lit</source>
        <translation>%1, lampe %2 allumée</translation>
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
        <translation>mise %1</translation>
    </message>
    <message>
        <source>BET, pays up to %1</source>
        <translation>BET, rapporte jusqu&apos;à %1</translation>
    </message>
</context>
<context>
    <name>Dango</name>
    <message>
        <source>確定</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>track</source>
        <translation>piste</translation>
    </message>
    <message>
        <source>dog %1</source>
        <translation>chien %1</translation>
    </message>
    <message>
        <source>bets</source>
        <translation>mises</translation>
    </message>
    <message>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>odds of %1</source>
        <translation>cote de %1</translation>
    </message>
    <message>
        <source>race: %1 and %2</source>
        <translation>arrivée&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>mise %2 sur %1</translation>
    </message>
    <message>
        <source>pays %1</source>
        <translation>rapporte %1</translation>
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
        <translation>dé %1</translation>
    </message>
    <message>
        <source>board</source>
        <translation>plateau</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>dés %1 et %2</translation>
    </message>
    <message>
        <source>%1 and %2, pays %3</source>
        <translation>%1 et %2, rapporte %3</translation>
    </message>
    <message>
        <source>stake %3 on %1 and %2</source>
        <translation>mise %3 sur %1 et %2</translation>
    </message>
    <message>
        <source>field %1, pays %2</source>
        <translation>case %1, rapporte %2</translation>
    </message>
    <message>
        <source>stake %2 on field %1</source>
        <translation>mise %2 sur la case %1</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, rapporte %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>mise %2 sur %1</translation>
    </message>
    <message>
        <source>a die shows 1 to 6</source>
        <translation>un dé va de 1 à 6</translation>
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
        <translation>Trésor</translation>
    </message>
    <message>
        <source>ルーレット</source>
        <translation>Roulette</translation>
    </message>
    <message>
        <source>サイコロ</source>
        <translation>Dés</translation>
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
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ver情報</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>ドッグレース</source>
        <translation>Lévriers</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>La boutique de jeux de Zelk</translation>
    </message>
    <message>
        <source>成績を見る (%1)</source>
        <translation>Voir les statistiques (%1)</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>touche %1</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>edge</source>
        <translation>bord</translation>
    </message>
    <message>
        <source>No stakes. %1</source>
        <translation>Aucune mise. %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>%1 once the play is over</source>
        <translation>%1 à la fin de la partie</translation>
    </message>
    <message>
        <source>%1 once the stakes are played</source>
        <translation>%1 une fois les mises jouées</translation>
    </message>
    <message>
        <source>%1 once a stake is made</source>
        <translation>%1 après une mise</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>・ ビンゴ</source>
        <translation>• Bingo</translation>
    </message>
    <message>
        <source>・ 宝探し</source>
        <translation>• Trésor</translation>
    </message>
    <message>
        <source>・ サイコロ</source>
        <translation>• Dés</translation>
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
        <translation>• Lévriers</translation>
    </message>
    <message>
        <source>・ マーク</source>
        <translation>• Couleurs</translation>
    </message>
    <message>
        <source>・ おまけ</source>
        <translation>• Bonus</translation>
    </message>
    <message>
        <source>１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。</source>
        <translation>On tire 12 numéros de 1 à 30&#xa0;; le gain dépend du tirage qui complète une ligne horizontale, verticale ou diagonale.</translation>
    </message>
    <message>
        <source>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</source>
        <translation>Cliquez sur un coffre qui contient de l&apos;or pour gagner 2, 4, jusqu&apos;à 2048 fois votre mise.</translation>
    </message>
    <message>
        <source>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</source>
        <translation>Devinez le lancer de deux dés&#xa0;: misez sur des résultats ou des groupes, appuyez sur START, et un bon pronostic rapporte.</translation>
    </message>
    <message>
        <source>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</source>
        <translation>Machine à sous à une ligne&#xa0;: trois fois le même symbole parmi ceux indiqués, et c&apos;est gagné.</translation>
    </message>
    <message>
        <source>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</source>
        <translation>Devinez le numéro où s&apos;arrête la lampe&#xa0;; s&apos;il sort, il rapporte votre mise multipliée par ce numéro. (Le 0 perd.)</translation>
    </message>
    <message>
        <source>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</source>
        <translation>Oicho-Kabu à 2 ou 3 cartes&#xa0;: 9 ou moins et plus que la banque, c&apos;est gagné. (Les dizaines tombent&#xa0;: 15 vaut 5.)</translation>
    </message>
    <message>
        <source>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</source>
        <translation>Note&#xa0;: avec A et 4 ou A et 9, la banque rafle toutes les mises.
Trois cartes de même valeur (2, 2, 2) rapportent toujours 5 fois au joueur.</translation>
    </message>
    <message>
        <source>良くある競馬の犬版です１～２位を予想して下さい。</source>
        <translation>Comme aux courses de chevaux, mais avec des chiens&#xa0;: trouvez les deux premiers.</translation>
    </message>
    <message>
        <source>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</source>
        <translation>Devinez les couleurs de 3 cartes sur 5&#xa0;: combi ou ordre.</translation>
    </message>
    <message>
        <source>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</source>
        <translation>Achetez une pièce pour 50 BET&#xa0;; quand toutes les pièces sont en place, une image bonus apparaît.</translation>
    </message>
    <message>
        <source>Enterでこのゲームを開く</source>
        <translation>Enter ouvre ce jeu</translation>
    </message>
    <message>
        <source>・ キー操作</source>
        <translation>• Touches</translation>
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
        <translation>OK main %1</translation>
    </message>
    <message>
        <source>Again hand %1</source>
        <translation>Again main %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2, total %3</source>
        <translation>%1&#xa0;: %2, total %3</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>banque</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>main %1</translation>
    </message>
    <message>
        <source>the dealer takes all</source>
        <translation>la banque rafle tout</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>stake %2 on hand %1</source>
        <translation>mise %2 sur la main %1</translation>
    </message>
    <message>
        <source>BET hand %1, %2, pays %3</source>
        <translation>BET main %1, %2, rapporte %3</translation>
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
        <translation>Menu&#xa0;: ouvre le jeu de ce numéro</translation>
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
        <translation>Vers le bouton ou le plateau suivant / précédent</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>盤の中を移動（端では端と知らせる）</source>
        <translation>Se déplacer dans un plateau (le bord est signalé)</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>押す（賭ける、スタート、宝箱を開ける）</source>
        <translation>Appuyer (miser, lancer, ouvrir un coffre)</translation>
    </message>
    <message>
        <source>音のオン／オフ（右クリックのメニューにも）</source>
        <translation>Son activé ou coupé (aussi dans le menu du clic droit)</translation>
    </message>
    <message>
        <source>ゲームの窓：選んだ賭けにその数だけ賭ける</source>
        <translation>Fenêtres de jeu&#xa0;: miser autant de crédits là où est le focus</translation>
    </message>
    <message>
        <source>ゲームの窓：テーブルの賭けとクレジットを読み上げる</source>
        <translation>Fenêtres de jeu&#xa0;: annoncer les mises sur la table et les crédits</translation>
    </message>
    <message>
        <source>ゲームの窓：最後の結果をもう一度読み上げる</source>
        <translation>Fenêtres de jeu&#xa0;: répéter le dernier résultat</translation>
    </message>
    <message>
        <source>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</source>
        <translation>Fenêtres de jeu&#xa0;: retour au menu (PLAY OUT)&#xa0;; Aide, Infos, statistiques&#xa0;: fermer</translation>
    </message>
    <message>
        <source>メニュー：成績を見る</source>
        <translation>Menu&#xa0;: voir les statistiques</translation>
    </message>
    <message>
        <source>↓ / ↑</source>
        <translation>↓ / ↑</translation>
    </message>
    <message>
        <source>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</source>
        <translation>Aide&#xa0;: partie suivante / précédente, lues une à une</translation>
    </message>
    <message>
        <source>PageDown / PageUp</source>
        <translation>PageDown / PageUp</translation>
    </message>
    <message>
        <source>ヘルプ：１画面ずつスクロールする</source>
        <translation>Aide&#xa0;: défiler d&apos;un écran à la fois</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>ヘルプ：先頭／最後までスクロールする</source>
        <translation>Aide&#xa0;: aller au début / à la fin</translation>
    </message>
    <message>
        <source>1〜6 1〜6 / A〜I</source>
        <translation>1–6 1–6 / A–I</translation>
    </message>
    <message>
        <source>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</source>
        <translation>Dés&#xa0;: deux chiffres vont à ce résultat (3, 5 à 3 et 5)&#xa0;; A à I à cette case (sur les lignes, à une ligne qui la traverse)</translation>
    </message>
    <message>
        <source>ゲームの窓：STARTを押す（どこにいても）</source>
        <translation>Fenêtres de jeu&#xa0;: appuyer sur START, où que soit le focus</translation>
    </message>
    <message>
        <source>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</source>
        <translation>Taille : plus grand / plus petit / d&apos;origine (100 à 300 %, aussi dans le menu du clic droit)</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>成績</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>賭け</source>
        <translation>Misé</translation>
    </message>
    <message>
        <source>払い戻し</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>還元率</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>公表値</source>
        <translation>Officiel</translation>
    </message>
    <message>
        <source>最高配当</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>成績をリセット</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>100クレジットで再開</source>
        <translation>Reprendre avec 100 crédits</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>記録の開始日: %1</source>
        <translation>Suivi depuis le %1</translation>
    </message>
    <message>
        <source>100クレジットで再開した回数: %1</source>
        <translation>Reprises à 100 crédits&#xa0;: %1</translation>
    </message>
    <message>
        <source>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</source>
        <translation>Effacer toutes les statistiques et repartir d&apos;aujourd&apos;hui&#xa0;?
Vos crédits restent tels quels.</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>records</source>
        <translation>statistiques</translation>
    </message>
    <message>
        <source>記録外の増減: %1</source>
        <translation>Variations hors jeu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Roter</name>
    <message>
        <source>wheel</source>
        <translation>roue</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>lampe %1</translation>
    </message>
    <message>
        <source>roulette %1</source>
        <translation>roulette %1</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 rapporte %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, rapporte %2</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>成績を保存できません。</source>
        <translation>Impossible d&apos;enregistrer les statistiques.</translation>
    </message>
    <message>
        <source>クレジットを保存できません。</source>
        <translation>Impossible d&apos;enregistrer les crédits.</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>Raison&#xa0;: %1</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、クレジットは保存されていません。</source>
        <translation>Vous pouvez continuer à jouer, mais vos crédits ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、成績は保存されていません。</source>
        <translation>Vous pouvez continuer à jouer, mais les statistiques ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>フォルダーまたはファイルに書き込めません</source>
        <translation>impossible d&apos;écrire dans le dossier ou le fichier</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>ファイルの場所に、フォルダーなどファイルでないものがあります</source>
        <translation>à sa place se trouve autre chose qu&apos;un fichier (un dossier, un périphérique)</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>中身が読めるテキストではないので、書き込まずにそのままにしています</source>
        <translation>il ne contient pas de texte lisible par la boutique de jeux, il est donc laissé tel quel</translation>
    </message>
    <message>
        <source>システムのエラー (%1)</source>
        <translation>une erreur système (%1)</translation>
    </message>
    <message>
        <source>原因のわからないエラー</source>
        <translation>une erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>flag of Japan</source>
        <translation>drapeau du Japon</translation>
    </message>
    <message>
        <source>flag of the USA</source>
        <translation>drapeau des États-Unis</translation>
    </message>
    <message>
        <source>flag of the UK</source>
        <translation>drapeau du Royaume-Uni</translation>
    </message>
    <message>
        <source>flag of Germany</source>
        <translation>drapeau de l&apos;Allemagne</translation>
    </message>
    <message>
        <source>reels</source>
        <translation>rouleaux</translation>
    </message>
    <message>
        <source>reel %1</source>
        <translation>rouleau %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>mise %1</translation>
    </message>
</context>
<context>
    <name>Takara</name>
    <message>
        <source>gold</source>
        <translation>or</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>closed chest</source>
        <translation>coffre fermé</translation>
    </message>
    <message>
        <source>chest %1</source>
        <translation>coffre %1</translation>
    </message>
    <message>
        <source>倍に挑戦しますか？</source>
        <translation>fois&#xa0;? Tenter&#xa0;?</translation>
    </message>
    <message>
        <source>START又はBETを押してください。</source>
        <translation>Appuyez sur START ou BET.</translation>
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
        <translation>conseil</translation>
    </message>
    <message>
        <source>chest %1: gold</source>
        <translation>coffre %1&#xa0;: or</translation>
    </message>
    <message>
        <source>chest %1: empty</source>
        <translation>coffre %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>mise %1</translation>
    </message>
    <message>
        <source>WIN %1. %2</source>
        <translation>Gain %1. %2</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>piece %1</source>
        <translation>pièce %1</translation>
    </message>
    <message>
        <source>puzzle</source>
        <translation>puzzle</translation>
    </message>
    <message>
        <source>bonus picture</source>
        <translation>image bonus</translation>
    </message>
    <message>
        <source>piece %1, already yours</source>
        <translation>pièce %1, déjà à vous</translation>
    </message>
    <message>
        <source>the picture is complete</source>
        <translation>l&apos;image est complète</translation>
    </message>
    <message>
        <source>50 BET, buys a piece, %1 to go</source>
        <translation>50 BET, achète une pièce, il en reste %1</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>heart</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>club</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a card face as a screen reader names it: &quot;heart 7&quot;</extracomment>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>card %1 face down</source>
        <translation>carte %1 face cachée</translation>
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
        <translation>Crédits %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>WIN %1, CREDIT %2</source>
        <translation>Gain %1, crédits %2</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Pas encore de résultat</translation>
    </message>
</context>
<context>
    <name>ui::SoundPresenter</name>
    <message>
        <source>sound off</source>
        <translation>son coupé</translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>son activé</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Son</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入りません</source>
        <translation>taille %1 pour cent : ne tient pas sur cet écran</translation>
    </message>
    <message>
        <source>サイズ %1 %</source>
        <translation>taille %1 pour cent</translation>
    </message>
    <message>
        <source>サイズ %1 %（メニューに戻ったとき）</source>
        <translation>taille %1 pour cent, au retour au menu</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入らないため、%2 % にしました。</source>
        <translation>La taille %1 % ne tient pas sur cet écran ; le jeu est à %2 %.</translation>
    </message>
</context>
</TS>
