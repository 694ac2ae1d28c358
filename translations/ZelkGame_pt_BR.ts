<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Casa de Jogos do Zelk</translation>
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
        <translation>Casa de Jogos do Zelk</translation>
    </message>
    <message>
        <source>既に､起動されています。</source>
        <translation>A Casa de Jogos já está aberta.</translation>
    </message>
    <message>
        <source>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</source>
        <translation>A Casa de Jogos não pode iniciar: não foi possível criar o arquivo de bloqueio.
Motivo: %1
Arquivo: %2</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>A Casa de Jogos não pode iniciar: não foi possível ler o arquivo de bloqueio deixado por uma sessão anterior.
Motivo: %1
Arquivo: %2
Se a Casa de Jogos não estiver aberta, apague este arquivo.</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>A Casa de Jogos não pode iniciar: não foi possível remover o arquivo de bloqueio deixado por uma sessão anterior.
Motivo: %1
Arquivo: %2
Se a Casa de Jogos não estiver aberta, apague este arquivo.</translation>
    </message>
</context>
<context>
    <name>Bingo</name>
    <message>
        <source>card %1</source>
        <translation>cartela %1</translation>
    </message>
    <message>
        <source>drawn numbers</source>
        <translation>números sorteados</translation>
    </message>
    <message>
        <source>stake %2 on card %1</source>
        <translation>aposta %2 na cartela %1</translation>
    </message>
    <message>
        <source>lines on card %1</source>
        <translation>linhas da cartela %1</translation>
    </message>
    <message>
        <source>odds of card %1</source>
        <translation>cotações da cartela %1</translation>
    </message>
    <message>
        <source>bet table</source>
        <translation>tabela de apostas</translation>
    </message>
    <message>
        <source>hostess with the ball</source>
        <translation>apresentadora com a bola</translation>
    </message>
    <message>
        <source>リーチ !</source>
        <translation>POR UMA!</translation>
    </message>
    <message>
        <source>card %1, odds %2</source>
        <translation>cartela %1, cotação %2</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>reach on card %1</source>
        <translation>a cartela %1 está por uma</translation>
    </message>
    <message>
        <source>line on card %1</source>
        <translation>linha na cartela %1</translation>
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
        <translation>Ordem (×10)</translation>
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
        <translation>aposta %1</translation>
    </message>
    <message>
        <source>mode: %1</source>
        <translation>modo: %1</translation>
    </message>
    <message>
        <source>BET, pays up to %1</source>
        <translation>BET, paga até %1</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>opção %1: %2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>carta %1: %2</translation>
    </message>
    <message>
        <source>%1, lamp %2 lit</source>
        <translation>%1, luz %2 acesa</translation>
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
        <translation>apostas</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>odds of %1</source>
        <translation>cotação do %1</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>aposta %2 no %1</translation>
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
        <translation>corrida: %1 e %2</translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>board</source>
        <translation>tabuleiro</translation>
    </message>
    <message>
        <source>%1 and %2, pays %3</source>
        <translation>%1 e %2, paga %3</translation>
    </message>
    <message>
        <source>stake %3 on %1 and %2</source>
        <translation>aposta %3 no %1 e %2</translation>
    </message>
    <message>
        <source>field %1, pays %2</source>
        <translation>casa %1, paga %2</translation>
    </message>
    <message>
        <source>stake %2 on field %1</source>
        <translation>aposta %2 na casa %1</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, paga %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>aposta %2 em %1</translation>
    </message>
    <message>
        <source>face %1</source>
        <translation>face %1</translation>
    </message>
    <message>
        <source>a die shows 1 to 6</source>
        <translation>um dado vai de 1 a 6</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>dados %1 e %2</translation>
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
        <translation>Naipes</translation>
    </message>
    <message>
        <source>おまけ</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>ルーレット</source>
        <translation>Roleta</translation>
    </message>
    <message>
        <source>スロット</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>宝探し</source>
        <translation>Tesouro</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ver情報</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Casa de Jogos do Zelk</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>tecla %1</translation>
    </message>
    <message>
        <source>成績を見る (%1)</source>
        <translation>Ver estatísticas (%1)</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>edge</source>
        <translation>borda</translation>
    </message>
    <message>
        <source>No stakes. %1</source>
        <translation>Sem apostas. %1</translation>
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
        <translation>%1 quando a jogada terminar</translation>
    </message>
    <message>
        <source>%1 once the stakes are played</source>
        <translation>%1 quando as apostas forem jogadas</translation>
    </message>
    <message>
        <source>%1 once a stake is made</source>
        <translation>%1 quando houver uma aposta</translation>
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
        <translation>São sorteados 12 números de 1 a 30; o prêmio depende da bola com que você fecha uma linha (horizontal, vertical ou diagonal).</translation>
    </message>
    <message>
        <source>・ サイコロ</source>
        <translation>• Dados</translation>
    </message>
    <message>
        <source>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</source>
        <translation>Adivinhe o que sai em dois dados: aposte em resultados ou em grupos, aperte START e, se acertar, leve o prêmio.</translation>
    </message>
    <message>
        <source>・ ドッグレース</source>
        <translation>• Galgos</translation>
    </message>
    <message>
        <source>良くある競馬の犬版です１～２位を予想して下さい。</source>
        <translation>Como corrida de cavalos, mas com galgos: adivinhe os dois primeiros.</translation>
    </message>
    <message>
        <source>・ かぶ</source>
        <translation>• Kabu</translation>
    </message>
    <message>
        <source>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</source>
        <translation>Oicho-Kabu com 2 ou 3 cartas: você ganha com 9 ou menos, se tiver mais que a banca. (As dezenas não contam: 15 vale 5.)</translation>
    </message>
    <message>
        <source>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</source>
        <translation>Obs.: se a banca tirar A e 4 ou A e 9, leva todas as apostas.
Três cartas do mesmo número (2, 2, 2) numa mão sempre pagam 5 vezes.</translation>
    </message>
    <message>
        <source>・ マーク</source>
        <translation>• Naipes</translation>
    </message>
    <message>
        <source>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</source>
        <translation>Adivinhe os naipes de 3 das 5 cartas: em grupo ou em ordem.</translation>
    </message>
    <message>
        <source>・ おまけ</source>
        <translation>• Bônus</translation>
    </message>
    <message>
        <source>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</source>
        <translation>Compre uma peça por 50 BET de cada vez; com todas as peças no lugar, aparece uma imagem bônus.</translation>
    </message>
    <message>
        <source>・ ルーレット</source>
        <translation>• Roleta</translation>
    </message>
    <message>
        <source>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</source>
        <translation>Adivinhe o número em que a luz vai parar; se acertar, sua aposta é multiplicada por esse número. (O 0 perde.)</translation>
    </message>
    <message>
        <source>・ スロット</source>
        <translation>• Slot</translation>
    </message>
    <message>
        <source>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</source>
        <translation>Caça-níquel de uma linha: três figuras iguais da tabela dão prêmio.</translation>
    </message>
    <message>
        <source>・ 宝探し</source>
        <translation>• Tesouro</translation>
    </message>
    <message>
        <source>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</source>
        <translation>Clique num baú com tesouro para ganhar 2, 4 e até 2048 vezes a sua aposta.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Enterでこのゲームを開く</source>
        <translation>Enter abre este jogo</translation>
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
        <translation>aposta %2 na mão %1</translation>
    </message>
    <message>
        <source>OK hand %1</source>
        <translation>OK mão %1</translation>
    </message>
    <message>
        <source>Again hand %1</source>
        <translation>Again mão %1</translation>
    </message>
    <message>
        <source>BET hand %1, %2, pays %3</source>
        <translation>BET mão %1, %2, paga %3</translation>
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
        <translation>mão %1</translation>
    </message>
    <message>
        <source>the dealer takes all</source>
        <translation>a banca leva tudo</translation>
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
        <translation>Menu: abrir o jogo desse número</translation>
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
        <translation>Ir ao próximo botão ou tabuleiro / voltar</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>盤の中を移動（端では端と知らせる）</source>
        <translation>Mover-se no tabuleiro (avisa ao chegar à borda)</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>押す（賭ける、スタート、宝箱を開ける）</source>
        <translation>Apertar (apostar, começar, abrir um baú)</translation>
    </message>
    <message>
        <source>音のオン／オフ（右クリックのメニューにも）</source>
        <translation>Ligar ou desligar o som (também no menu do botão direito)</translation>
    </message>
    <message>
        <source>ゲームの窓：選んだ賭けにその数だけ賭ける</source>
        <translation>Jogos: apostar esse número de créditos na aposta selecionada</translation>
    </message>
    <message>
        <source>ゲームの窓：テーブルの賭けとクレジットを読み上げる</source>
        <translation>Jogos: ler as apostas na mesa e os créditos</translation>
    </message>
    <message>
        <source>ゲームの窓：STARTを押す（どこにいても）</source>
        <translation>Jogos: apertar START, onde quer que esteja o foco</translation>
    </message>
    <message>
        <source>ゲームの窓：最後の結果をもう一度読み上げる</source>
        <translation>Jogos: repetir o último resultado</translation>
    </message>
    <message>
        <source>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</source>
        <translation>Jogos: voltar ao menu (PLAY OUT); Ajuda, Sobre, estatísticas: fechar</translation>
    </message>
    <message>
        <source>1〜6 1〜6 / A〜I</source>
        <translation>1–6 1–6 / A–I</translation>
    </message>
    <message>
        <source>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</source>
        <translation>Dados: dois dígitos levam a esse resultado (3, 5 ao 3 e 5); de A a I, a essa casa (nas linhas, a uma linha que passa por ela)</translation>
    </message>
    <message>
        <source>メニュー：成績を見る</source>
        <translation>Menu: ver estatísticas</translation>
    </message>
    <message>
        <source>↓ / ↑</source>
        <translation>↓ / ↑</translation>
    </message>
    <message>
        <source>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</source>
        <translation>Ajuda: próxima parte / anterior, lidas uma a uma</translation>
    </message>
    <message>
        <source>PageDown / PageUp</source>
        <translation>PageDown / PageUp</translation>
    </message>
    <message>
        <source>ヘルプ：１画面ずつスクロールする</source>
        <translation>Ajuda: rolar uma tela por vez</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>ヘルプ：先頭／最後までスクロールする</source>
        <translation>Ajuda: ir ao início / ao fim</translation>
    </message>
    <message>
        <source>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</source>
        <translation>Tamanho: maior / menor / original (100 a 300 %, também no menu do clique direito)</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>成績</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>賭け</source>
        <translation>Apostado</translation>
    </message>
    <message>
        <source>払い戻し</source>
        <translation>Prêmios</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>Saldo</translation>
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
        <translation>estatísticas</translation>
    </message>
    <message>
        <source>成績をリセット</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>100クレジットで再開</source>
        <translation>Recomeçar com 100 créditos</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>記録の開始日: %1</source>
        <translation>Dados desde: %1</translation>
    </message>
    <message>
        <source>100クレジットで再開した回数: %1</source>
        <translation>Recomeços com 100 créditos: %1</translation>
    </message>
    <message>
        <source>記録外の増減: %1</source>
        <translation>Mudanças fora dos jogos: %1</translation>
    </message>
    <message>
        <source>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</source>
        <translation>Zerar as estatísticas e começar a contar a partir de hoje?
Seus créditos continuam como estão.</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Zerar</translation>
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
        <translation>roda</translation>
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
        <translation>roleta %1</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>成績を保存できません。</source>
        <translation>Não foi possível salvar as estatísticas.</translation>
    </message>
    <message>
        <source>クレジットを保存できません。</source>
        <translation>Não foi possível salvar os créditos.</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、クレジットは保存されていません。</source>
        <translation>Você pode continuar jogando, mas seus créditos não estão sendo salvos.</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、成績は保存されていません。</source>
        <translation>Você pode continuar jogando, mas as estatísticas não estão sendo salvas.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>フォルダーまたはファイルに書き込めません</source>
        <translation>não é possível gravar na pasta ou no arquivo</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>ファイルの場所に、フォルダーなどファイルでないものがあります</source>
        <translation>no lugar dele há algo que não é um arquivo (uma pasta, um dispositivo)</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>中身が読めるテキストではないので、書き込まずにそのままにしています</source>
        <translation>não contém texto que a Casa de Jogos consiga ler, por isso foi deixado como está</translation>
    </message>
    <message>
        <source>システムのエラー (%1)</source>
        <translation>erro do sistema (%1)</translation>
    </message>
    <message>
        <source>原因のわからないエラー</source>
        <translation>erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>Japan</source>
        <translation>Japão</translation>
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
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>flag of Japan</source>
        <translation>bandeira do Japão</translation>
    </message>
    <message>
        <source>flag of the USA</source>
        <translation>bandeira dos Estados Unidos</translation>
    </message>
    <message>
        <source>flag of the UK</source>
        <translation>bandeira do Reino Unido</translation>
    </message>
    <message>
        <source>flag of Germany</source>
        <translation>bandeira da Alemanha</translation>
    </message>
    <message>
        <source>reels</source>
        <translation>rolos</translation>
    </message>
    <message>
        <source>reel %1</source>
        <translation>rolo %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>aposta %1</translation>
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
        <translation>ouro</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>closed chest</source>
        <translation>baú fechado</translation>
    </message>
    <message>
        <source>chest %1</source>
        <translation>baú %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>aposta %1</translation>
    </message>
    <message>
        <source>question</source>
        <translation>pergunta</translation>
    </message>
    <message>
        <source>倍に挑戦しますか？</source>
        <translation>vezes. Topa?</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>dica</translation>
    </message>
    <message>
        <source>START又はBETを押してください。</source>
        <translation>Aperte START ou BET</translation>
    </message>
    <message>
        <source>Ｏ Ｋ</source>
        <translation>Ｏ Ｋ</translation>
    </message>
    <message>
        <source>chest %1: gold</source>
        <translation>baú %1: ouro</translation>
    </message>
    <message>
        <source>WIN %1. %2</source>
        <translation>Prêmio %1. %2</translation>
    </message>
    <message>
        <source>chest %1: empty</source>
        <translation>baú %1: vazio</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>puzzle</source>
        <translation>quebra-cabeça</translation>
    </message>
    <message>
        <source>piece %1</source>
        <translation>peça %1</translation>
    </message>
    <message>
        <source>bonus picture</source>
        <translation>imagem bônus</translation>
    </message>
    <message>
        <source>50 BET, buys a piece, %1 to go</source>
        <translation>50 BET, compra uma peça, faltam %1</translation>
    </message>
    <message>
        <source>piece %1, already yours</source>
        <translation>peça %1, você já tem</translation>
    </message>
    <message>
        <source>the picture is complete</source>
        <translation>a imagem está completa</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>heart</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>club</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>espadas</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a card face as a screen reader names it: &quot;heart 7&quot;</extracomment>
        <translation>%2 de %1</translation>
    </message>
    <message>
        <source>card %1 face down</source>
        <translation>carta %1 virada para baixo</translation>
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
        <translation>Prêmio %1, créditos %2</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>Ainda não há resultado</translation>
    </message>
</context>
<context>
    <name>ui::SoundPresenter</name>
    <message>
        <source>sound off</source>
        <translation>som desligado</translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>som ligado</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Som</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入りません</source>
        <translation>tamanho %1 por cento: não cabe nesta tela</translation>
    </message>
    <message>
        <source>サイズ %1 %</source>
        <translation>tamanho %1 por cento</translation>
    </message>
    <message>
        <source>サイズ %1 %（メニューに戻ったとき）</source>
        <translation>tamanho %1 por cento, ao voltar ao menu</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入らないため、%2 % にしました。</source>
        <translation>O tamanho %1 % não cabe nesta tela; o jogo está em %2 %.</translation>
    </message>
</context>
</TS>
