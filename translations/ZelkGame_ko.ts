<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelk의 오락실</translation>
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
        <translation>Zelk의 오락실</translation>
    </message>
    <message>
        <source>既に､起動されています。</source>
        <translation>이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>ロックファイルを作成できないため、起動できません。
理由: %1
ファイル: %2</source>
        <translation>잠금 파일을 만들 수 없어 시작할 수 없습니다.
이유: %1
파일: %2</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを読めないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>이전 실행이 남긴 잠금 파일을 읽을 수 없어 시작할 수 없습니다.
이유: %1
파일: %2
실행 중인 오락실이 없다면 이 파일을 삭제하세요.</translation>
    </message>
    <message>
        <source>前回の起動が残したロックファイルを削除できないため、起動できません。
理由: %1
ファイル: %2
ほかに起動していなければ、このファイルを削除してください。</source>
        <translation>이전 실행이 남긴 잠금 파일을 삭제할 수 없어 시작할 수 없습니다.
이유: %1
파일: %2
실행 중인 오락실이 없다면 이 파일을 삭제하세요.</translation>
    </message>
</context>
<context>
    <name>Bingo</name>
    <message>
        <source>card %1</source>
        <translation>카드 %1</translation>
    </message>
    <message>
        <source>drawn numbers</source>
        <translation>나온 번호</translation>
    </message>
    <message>
        <source>stake %2 on card %1</source>
        <translation>카드 %1에 %2 베팅</translation>
    </message>
    <message>
        <source>lines on card %1</source>
        <translation>카드 %1 라인 수</translation>
    </message>
    <message>
        <source>odds of card %1</source>
        <translation>카드 %1 배당률</translation>
    </message>
    <message>
        <source>bet table</source>
        <translation>베팅 테이블</translation>
    </message>
    <message>
        <source>hostess with the ball</source>
        <translation>공을 든 진행자</translation>
    </message>
    <message>
        <source>リーチ !</source>
        <translation>리치!</translation>
    </message>
    <message>
        <source>card %1, odds %2</source>
        <translation>카드 %1, 배당률 %2</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>%1번</translation>
    </message>
    <message>
        <source>reach on card %1</source>
        <translation>카드 %1 리치</translation>
    </message>
    <message>
        <source>line on card %1</source>
        <translation>카드 %1 라인 완성</translation>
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
        <translation>순서 ×10</translation>
    </message>
    <message>
        <source>組合せ（×３）</source>
        <translation>조합 ×3</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>램프 %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>베팅 %1</translation>
    </message>
    <message>
        <source>mode: %1</source>
        <translation>모드: %1</translation>
    </message>
    <message>
        <source>BET, pays up to %1</source>
        <translation>BET, 최대 배당 %1</translation>
    </message>
    <message>
        <source>choice %1: %2</source>
        <translation>선택 %1: %2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>카드 %1: %2</translation>
    </message>
    <message>
        <source>%1, lamp %2 lit</source>
        <translation>%1, 램프 %2 점등</translation>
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
        <translation>트랙</translation>
    </message>
    <message>
        <source>dog %1</source>
        <translation>%1번 개</translation>
    </message>
    <message>
        <source>bets</source>
        <translation>베팅</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1번과 %2번</translation>
    </message>
    <message>
        <source>odds of %1</source>
        <translation>%1 배당률</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>%1에 %2 베팅</translation>
    </message>
    <message>
        <source>result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>확정</translation>
    </message>
    <message>
        <source>pays %1</source>
        <translation>배당 %1</translation>
    </message>
    <message>
        <source>race: %1 and %2</source>
        <translation>경주 결과: %1번과 %2번</translation>
    </message>
</context>
<context>
    <name>Dice</name>
    <message>
        <source>board</source>
        <translation>보드</translation>
    </message>
    <message>
        <source>%1 and %2, pays %3</source>
        <translation>%1, %2, 배당 %3</translation>
    </message>
    <message>
        <source>stake %3 on %1 and %2</source>
        <translation>%1, %2에 %3 베팅</translation>
    </message>
    <message>
        <source>field %1, pays %2</source>
        <translation>구역 %1, 배당 %2</translation>
    </message>
    <message>
        <source>stake %2 on field %1</source>
        <translation>구역 %1에 %2 베팅</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, 배당 %2</translation>
    </message>
    <message>
        <source>stake %2 on %1</source>
        <translation>%1에 %2 베팅</translation>
    </message>
    <message>
        <source>face %1</source>
        <translation>눈 %1</translation>
    </message>
    <message>
        <source>a die shows 1 to 6</source>
        <translation>주사위 눈은 1부터 6까지</translation>
    </message>
    <message>
        <source>dice %1 and %2</source>
        <translation>주사위 %1, %2</translation>
    </message>
    <message>
        <source>die %1</source>
        <translation>주사위 %1</translation>
    </message>
</context>
<context>
    <name>GameMain</name>
    <message>
        <source>ビンゴ</source>
        <translation>빙고</translation>
    </message>
    <message>
        <source>サイコロ</source>
        <translation>주사위</translation>
    </message>
    <message>
        <source>ドッグレース</source>
        <translation>개 경주</translation>
    </message>
    <message>
        <source>かぶ</source>
        <translation>카부</translation>
    </message>
    <message>
        <source>マーク</source>
        <translation>무늬</translation>
    </message>
    <message>
        <source>おまけ</source>
        <translation>보너스</translation>
    </message>
    <message>
        <source>ルーレット</source>
        <translation>룰렛</translation>
    </message>
    <message>
        <source>スロット</source>
        <translation>슬롯</translation>
    </message>
    <message>
        <source>宝探し</source>
        <translation>보물찾기</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Ver情報</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>Zelkのゲーム屋さん</source>
        <translation>Zelk의 오락실</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>단축키 %1</translation>
    </message>
    <message>
        <source>成績を見る (%1)</source>
        <translation>기록 보기 (%1)</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>edge</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>No stakes. %1</source>
        <translation>베팅 없음. %1</translation>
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
        <translation>%1: 게임이 끝난 뒤 가능</translation>
    </message>
    <message>
        <source>%1 once the stakes are played</source>
        <translation>%1: 베팅한 게임이 끝난 뒤 가능</translation>
    </message>
    <message>
        <source>%1 once a stake is made</source>
        <translation>%1: 베팅한 뒤 가능</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>・ ビンゴ</source>
        <translation>• 빙고</translation>
    </message>
    <message>
        <source>１～３０迄の数字を１２こ選出されますので、”縦・横・斜め”のラインが出来上がった時点での選出回数にて配当が決まります。</source>
        <translation>1~30 중에서 번호 12개를 뽑습니다. 가로·세로·대각선 라인이 빨리 완성될수록 배당이 높습니다.</translation>
    </message>
    <message>
        <source>・ サイコロ</source>
        <translation>• 주사위</translation>
    </message>
    <message>
        <source>２つのサイコロの出目を予想して、サイコロ又は各グループ毎に掛け金を決めてスタートし、当たれば配当が返ってきます。</source>
        <translation>두 주사위의 눈을 예상해 조합이나 그룹에 베팅하고 START를 누르세요. 맞히면 배당을 받습니다.</translation>
    </message>
    <message>
        <source>・ ドッグレース</source>
        <translation>• 개 경주</translation>
    </message>
    <message>
        <source>良くある競馬の犬版です１～２位を予想して下さい。</source>
        <translation>경마의 개 버전입니다. 1등과 2등으로 들어올 개를 맞히세요.</translation>
    </message>
    <message>
        <source>・ かぶ</source>
        <translation>• 카부</translation>
    </message>
    <message>
        <source>俗に言う”おいちょかぶ”で２～３枚で、数字が９以下で親より大きければかちです。（例：１５になったら１０を取って５となります）</source>
        <translation>카드 2~3장의 오이초카부입니다. 9 이하이고 딜러보다 높으면 이깁니다. (10은 버림: 15는 5)</translation>
    </message>
    <message>
        <source>注：Ａと４・Ａと９の組合わせが親に出ると親の総取りになります。                         又、子が同じ数字が３枚（２・２・２）になると無条件で５倍の配当が貰えます。</source>
        <translation>주의: 딜러에게 A와 4, A와 9가 나오면 딜러가 모든 베팅을 가져갑니다.
플레이어 패가 같은 숫자 3장(2, 2, 2)이면 무조건 5배를 받습니다.</translation>
    </message>
    <message>
        <source>・ マーク</source>
        <translation>• 무늬</translation>
    </message>
    <message>
        <source>５枚のカードのうち３枚のマークの組合せ又は順列を予想して下さい。</source>
        <translation>카드 5장 중 3장의 무늬를 조합 또는 순서대로 맞히세요.</translation>
    </message>
    <message>
        <source>・ おまけ</source>
        <translation>• 보너스</translation>
    </message>
    <message>
        <source>１回  5０ＢＥＴでピースを購入でき、全部の絵が揃ったらおまけの絵が出てきます。</source>
        <translation>한 번에 50 BET으로 조각을 하나 살 수 있고, 조각이 모두 모이면 보너스 그림이 나타납니다.</translation>
    </message>
    <message>
        <source>・ ルーレット</source>
        <translation>• 룰렛</translation>
    </message>
    <message>
        <source>次にランプが止まる数字を予想し、当たればその数字がそのまま倍率になります。 （０は外れです）</source>
        <translation>램프가 멈출 숫자를 예상하세요. 맞히면 그 숫자가 그대로 배율이 됩니다. (0은 꽝)</translation>
    </message>
    <message>
        <source>・ スロット</source>
        <translation>• 슬롯</translation>
    </message>
    <message>
        <source>シングルタイプのスロットで、指定の絵柄が３つそろうと配当が返ってきます。</source>
        <translation>한 줄짜리 슬롯머신입니다. 정해진 그림 세 개가 나란히 맞으면 배당을 받습니다.</translation>
    </message>
    <message>
        <source>・ 宝探し</source>
        <translation>• 보물찾기</translation>
    </message>
    <message>
        <source>中身が入っている宝箱をクリックして、２倍・４倍～２０４８倍の配当を獲得してください。</source>
        <translation>금화가 든 상자를 클릭하면 베팅의 2배, 4배… 최대 2048배까지 배당을 받습니다.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Enterでこのゲームを開く</source>
        <translation>Enter 키로 이 게임 열기</translation>
    </message>
    <message>
        <source>・ キー操作</source>
        <translation>• 키 조작</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Kabu</name>
    <message>
        <source>table</source>
        <translation>테이블</translation>
    </message>
    <message>
        <source>stake %2 on hand %1</source>
        <translation>%1번 패에 %2 베팅</translation>
    </message>
    <message>
        <source>OK hand %1</source>
        <translation>OK, %1번 패</translation>
    </message>
    <message>
        <source>Again hand %1</source>
        <translation>Again(한 장 더), %1번 패</translation>
    </message>
    <message>
        <source>BET hand %1, %2, pays %3</source>
        <translation>BET %1번 패, %2, 배당 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, total %3</source>
        <translation>%1: %2, 합계 %3</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>딜러</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>%1번 패</translation>
    </message>
    <message>
        <source>the dealer takes all</source>
        <translation>딜러가 모두 가져갑니다</translation>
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
        <translation>메뉴: 그 번호의 게임 열기</translation>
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
        <translation>다음 버튼이나 보드로 / 이전으로</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>방향키</translation>
    </message>
    <message>
        <source>盤の中を移動（端では端と知らせる）</source>
        <translation>보드 안에서 이동 (끝에 닿으면 알림)</translation>
    </message>
    <message>
        <source>Space / Enter</source>
        <translation>Space / Enter</translation>
    </message>
    <message>
        <source>押す（賭ける、スタート、宝箱を開ける）</source>
        <translation>누르기 (베팅, 시작, 상자 열기)</translation>
    </message>
    <message>
        <source>音のオン／オフ（右クリックのメニューにも）</source>
        <translation>소리 켜기/끄기 (오른쪽 클릭 메뉴에도 있음)</translation>
    </message>
    <message>
        <source>ゲームの窓：選んだ賭けにその数だけ賭ける</source>
        <translation>게임 창: 선택한 곳에 그 수만큼 베팅</translation>
    </message>
    <message>
        <source>ゲームの窓：テーブルの賭けとクレジットを読み上げる</source>
        <translation>게임 창: 테이블의 베팅과 크레딧 읽기</translation>
    </message>
    <message>
        <source>ゲームの窓：STARTを押す（どこにいても）</source>
        <translation>게임 창: 어디에 있든 START 누르기</translation>
    </message>
    <message>
        <source>ゲームの窓：最後の結果をもう一度読み上げる</source>
        <translation>게임 창: 마지막 결과 다시 읽기</translation>
    </message>
    <message>
        <source>ゲームの窓：やめてメニューに戻る（PLAY OUT）&#x3000;ヘルプ・Ver情報・成績：閉じる</source>
        <translation>게임 창: 메뉴로 돌아가기 (PLAY OUT); 도움말·정보·기록: 닫기</translation>
    </message>
    <message>
        <source>1〜6 1〜6 / A〜I</source>
        <translation>1–6 1–6 / A–I</translation>
    </message>
    <message>
        <source>サイコロ：二つの目でその組へ（3、5で3と5へ）&#x3000;A〜I：その枠へ（線の上ではその枠を通る線へ）</source>
        <translation>주사위: 숫자 두 개로 그 조합으로 이동 (3, 5면 3·5 조합); A~I로 그 구역으로 이동 (줄 위에서는 그 구역을 지나는 줄로)</translation>
    </message>
    <message>
        <source>メニュー：成績を見る</source>
        <translation>메뉴: 기록 보기</translation>
    </message>
    <message>
        <source>↓ / ↑</source>
        <translation>↓ / ↑</translation>
    </message>
    <message>
        <source>ヘルプ：次の項目へ／前の項目へ（一つずつ読み上げる）</source>
        <translation>도움말: 다음 항목 / 이전 항목 (하나씩 읽기)</translation>
    </message>
    <message>
        <source>PageDown / PageUp</source>
        <translation>PageDown / PageUp</translation>
    </message>
    <message>
        <source>ヘルプ：１画面ずつスクロールする</source>
        <translation>도움말: 한 화면씩 스크롤</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>ヘルプ：先頭／最後までスクロールする</source>
        <translation>도움말: 맨 위 / 맨 아래로 스크롤</translation>
    </message>
    <message>
        <source>大きさ：大きく／小さく／元の大きさ（100〜300 %、右クリックのメニューにも）</source>
        <translation>크기: 크게 / 작게 / 원래 크기 (100~300 %, 오른쪽 클릭 메뉴에도)</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>成績</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>횟수</translation>
    </message>
    <message>
        <source>賭け</source>
        <translation>베팅</translation>
    </message>
    <message>
        <source>払い戻し</source>
        <translation>배당</translation>
    </message>
    <message>
        <source>損益</source>
        <translation>손익</translation>
    </message>
    <message>
        <source>還元率</source>
        <translation>환수율</translation>
    </message>
    <message>
        <source>公表値</source>
        <translation>공표값</translation>
    </message>
    <message>
        <source>最高配当</source>
        <translation>최고 배당</translation>
    </message>
    <message>
        <source>合計</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>records</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>成績をリセット</source>
        <translation>기록 초기화</translation>
    </message>
    <message>
        <source>100クレジットで再開</source>
        <translation>100크레딧으로 재시작</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>記録の開始日: %1</source>
        <translation>기록 시작일: %1</translation>
    </message>
    <message>
        <source>100クレジットで再開した回数: %1</source>
        <translation>100크레딧 재시작: %1회</translation>
    </message>
    <message>
        <source>記録外の増減: %1</source>
        <translation>게임 외 증감: %1</translation>
    </message>
    <message>
        <source>成績をすべて消して、今日から記録し直しますか？
クレジットはそのままです。</source>
        <translation>기록을 모두 지우고 오늘부터 다시 기록할까요?
크레딧은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Roter</name>
    <message>
        <source>wheel</source>
        <translation>룰렛판</translation>
    </message>
    <message>
        <source>lamp %1</source>
        <translation>램프 %1</translation>
    </message>
    <message>
        <source>%1 pays %2</source>
        <translation>%1 나오면 %2</translation>
    </message>
    <message>
        <source>%1, pays %2</source>
        <translation>%1, 배당 %2</translation>
    </message>
    <message>
        <source>roulette %1</source>
        <translation>룰렛 %1</translation>
    </message>
</context>
<context>
    <name>SaveNotice</name>
    <message>
        <source>成績を保存できません。</source>
        <translation>기록을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>クレジットを保存できません。</source>
        <translation>크레딧을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>이유: %1</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>파일: %1</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、クレジットは保存されていません。</source>
        <translation>게임은 계속할 수 있지만 크레딧은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>ゲームは続けられますが、成績は保存されていません。</source>
        <translation>게임은 계속할 수 있지만 기록은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>フォルダーまたはファイルに書き込めません</source>
        <translation>폴더나 파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>ファイルの場所に、フォルダーなどファイルでないものがあります</source>
        <translation>파일 자리에 폴더나 장치 등 파일이 아닌 것이 있습니다</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>中身が読めるテキストではないので、書き込まずにそのままにしています</source>
        <translation>읽을 수 있는 텍스트가 아니어서 덮어쓰지 않고 그대로 두었습니다</translation>
    </message>
    <message>
        <source>システムのエラー (%1)</source>
        <translation>시스템 오류 (%1)</translation>
    </message>
    <message>
        <source>原因のわからないエラー</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>Slot</name>
    <message>
        <source>Japan</source>
        <translation>일본</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>미국</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>영국</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>독일</translation>
    </message>
    <message>
        <source>flag of Japan</source>
        <translation>일본 국기</translation>
    </message>
    <message>
        <source>flag of the USA</source>
        <translation>미국 국기</translation>
    </message>
    <message>
        <source>flag of the UK</source>
        <translation>영국 국기</translation>
    </message>
    <message>
        <source>flag of Germany</source>
        <translation>독일 국기</translation>
    </message>
    <message>
        <source>reels</source>
        <translation>릴</translation>
    </message>
    <message>
        <source>reel %1</source>
        <translation>릴 %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>베팅 %1</translation>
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
        <translation>금화</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>꽝</translation>
    </message>
    <message>
        <source>closed chest</source>
        <translation>닫힌 상자</translation>
    </message>
    <message>
        <source>chest %1</source>
        <translation>상자 %1</translation>
    </message>
    <message>
        <source>stake %1</source>
        <translation>베팅 %1</translation>
    </message>
    <message>
        <source>question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>倍に挑戦しますか？</source>
        <translation>배에 도전?</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>START又はBETを押してください。</source>
        <translation>START나 BET을 누르세요.</translation>
    </message>
    <message>
        <source>Ｏ Ｋ</source>
        <translation>Ｏ Ｋ</translation>
    </message>
    <message>
        <source>chest %1: gold</source>
        <translation>상자 %1: 금화</translation>
    </message>
    <message>
        <source>WIN %1. %2</source>
        <translation>배당 %1. %2</translation>
    </message>
    <message>
        <source>chest %1: empty</source>
        <translation>상자 %1: 꽝</translation>
    </message>
</context>
<context>
    <name>Winner</name>
    <message>
        <source>puzzle</source>
        <translation>퍼즐</translation>
    </message>
    <message>
        <source>piece %1</source>
        <translation>조각 %1</translation>
    </message>
    <message>
        <source>bonus picture</source>
        <translation>보너스 그림</translation>
    </message>
    <message>
        <source>50 BET, buys a piece, %1 to go</source>
        <translation>50 BET, 조각 구매, 남은 조각 %1</translation>
    </message>
    <message>
        <source>piece %1, already yours</source>
        <translation>조각 %1, 이미 가진 조각</translation>
    </message>
    <message>
        <source>the picture is complete</source>
        <translation>그림 완성</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <source>heart</source>
        <translation>하트</translation>
    </message>
    <message>
        <source>club</source>
        <translation>클로버</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>다이아몬드</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>스페이드</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a card face as a screen reader names it: &quot;heart 7&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>card %1 face down</source>
        <translation>뒤집힌 카드 %1</translation>
    </message>
</context>
<context>
    <name>ui::Announcer</name>
    <message>
        <source>CREDIT %1</source>
        <translation>크레딧 %1</translation>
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
        <translation>배당 %1, 크레딧 %2</translation>
    </message>
    <message>
        <source>No result yet</source>
        <translation>아직 결과 없음</translation>
    </message>
</context>
<context>
    <name>ui::SoundPresenter</name>
    <message>
        <source>sound off</source>
        <translation>소리 끔</translation>
    </message>
    <message>
        <source>sound on</source>
        <translation>소리 켬</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>소리</translation>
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
        <translation>크기</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入りません</source>
        <translation>크기 %1 %는 이 화면에 맞지 않습니다</translation>
    </message>
    <message>
        <source>サイズ %1 %</source>
        <translation>크기 %1 %</translation>
    </message>
    <message>
        <source>サイズ %1 %（メニューに戻ったとき）</source>
        <translation>크기 %1 % (메뉴로 돌아가면 적용)</translation>
    </message>
    <message>
        <source>サイズ %1 % はこの画面に入らないため、%2 % にしました。</source>
        <translation>크기 %1 %는 이 화면에 맞지 않아 %2 %로 했습니다.</translation>
    </message>
</context>
</TS>
