<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko_KR">
<context>
    <name>ChartExchange</name>
    <message>
        <source>StepMania 파일 (*.ssc)</source>
        <translation>StepMania files (*.ssc)</translation>
    </message>
    <message>
        <source>StepMania 이전 형식 파일 (*.sm)</source>
        <translation>StepMania old-format files (*.sm)</translation>
    </message>
    <message>
        <source>UCS 파일 (*.ucs)</source>
        <translation>UCS files (*.ucs)</translation>
    </message>
    <message>
        <source>%1 파일에서 옮기지 못한 것:</source>
        <translation>What could not be carried over from %1:</translation>
    </message>
    <message>
        <source>가져올 수 없습니다.
%1</source>
        <translation>Cannot import.
%1</translation>
    </message>
    <message>
        <source>%1
- 가져올 수 없습니다: %2</source>
        <translation>%1
- Cannot import: %2</translation>
    </message>
    <message>
        <source>가져올 수 없습니다.

%1</source>
        <translation>Cannot import.

%1</translation>
    </message>
    <message>
        <source>같은 곡(%1)의 차트가 %2개 열려 있습니다.
열린 차트를 모두 한 .ssc 파일로 내보내시겠습니까?</source>
        <translation>%2 charts of the same song (%1) are open.
Export all the open charts to one .ssc file?</translation>
    </message>
    <message>
        <source>StepMania 및 UCS 파일 (*.ssc *.sm *.ucs)</source>
        <translation>StepMania and UCS files (*.ssc *.sm *.ucs)</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>차트 %1</source>
        <translation>Chart %1</translation>
    </message>
    <message>
        <source>내보내지 못했습니다.
%1</source>
        <translation>Could not export.
%1</translation>
    </message>
    <message>
        <source>%1 파일에 옮기지 못한 것:</source>
        <translation>What could not be carried over to %1:</translation>
    </message>
    <message>
        <source>내보냈습니다: %1</source>
        <translation>Exported: %1</translation>
    </message>
</context>
<context>
    <name>ChartRefusals</name>
    <message>
        <source>헤더 줄이 아닙니다 (열 가지 태그 중 하나로 #태그:값;)</source>
        <translation>not a header line (#TAG:value; with one of the ten tags)</translation>
    </message>
    <message>
        <source>%1 줄에 값이 없습니다. 헤더 줄에는 값이 있어야 합니다 (이 줄은 지워도 됩니다)</source>
        <translation>%1 has an empty value, which a header line cannot have (the line can be deleted)</translation>
    </message>
    <message>
        <source>#STEP: 줄이 헤더 줄보다 먼저 나옵니다</source>
        <translation>#STEP: comes before any header line</translation>
    </message>
    <message>
        <source>스텝 줄도 행 명령도 아닙니다</source>
        <translation>not a step row or row command</translation>
    </message>
    <message>
        <source>헤더 줄이 없습니다</source>
        <translation>no header line</translation>
    </message>
    <message>
        <source>#STEP: 줄이 없습니다</source>
        <translation>no #STEP: line</translation>
    </message>
    <message>
        <source>#STEP: 뒤에 스텝 줄이나 행 명령이 없습니다</source>
        <translation>no step row or row command after #STEP:</translation>
    </message>
    <message>
        <source>%1번째 바이트가 코드 페이지 949 글자가 아닙니다</source>
        <translation>byte %1 is not code page 949 text</translation>
    </message>
    <message>
        <source>%1번째 바이트가 UTF-8 글자가 아닙니다</source>
        <translation>byte %1 is not UTF-8 text</translation>
    </message>
    <message>
        <source>%1번째 줄: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source> (UTF-8도 아닙니다)</source>
        <translation> (nor is it UTF-8)</translation>
    </message>
    <message>
        <source> (UTF-8로 읽었을 때)</source>
        <translation> (read as UTF-8)</translation>
    </message>
    <message>
        <source>헤더의 글자가 UTF-8이라 코드 페이지 949로 저장하면 다른 글자로 읽히게 됩니다</source>
        <translation>the header texts are UTF-8 that, saved in code page 949, would read back as other text</translation>
    </message>
</context>
<context>
    <name>ChartStats</name>
    <message>
        <source>없음</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 (모두 %2마디)</source>
        <translation>%1 (total measures: %2)</translation>
    </message>
    <message>
        <source>행</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>스텝</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>%1 (단타 %2, 점프 %3, 트리플 이상 %4)</source>
        <translation>%1 (%2 single taps, %3 jumps, %4 triples or more)</translation>
    </message>
    <message>
        <source>롱노트</source>
        <translation>Long notes</translation>
    </message>
    <message>
        <source>%1 (%2박, %3)</source>
        <translation>%1 (%2 beats, %3)</translation>
    </message>
    <message>
        <source>패널별</source>
        <translation>Per panel</translation>
    </message>
    <message>
        <source>패드 건너기</source>
        <translation>Pad crossings</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>%1 (마지막 노트), %2 (마지막 행)</source>
        <translation>%1 (last note), %2 (last row)</translation>
    </message>
    <message>
        <source>평균 NPS</source>
        <translation>Average NPS</translation>
    </message>
    <message>
        <source>최고 NPS</source>
        <translation>Peak NPS</translation>
    </message>
    <message>
        <source>%1 (행 %2-%3, %4)</source>
        <translation>%1 (rows %2-%3, %4)</translation>
    </message>
    <message>
        <source>스트림</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source> NPS: %1마디</source>
        <translation> NPS: %1 measure(s)</translation>
    </message>
    <message>
        <source>점프</source>
        <translation>Jumps</translation>
    </message>
    <message>
        <source>트리플 이상</source>
        <translation>Triples or more</translation>
    </message>
    <message>
        <source>밀도 분포:</source>
        <translation>Density:</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>새로 만들기(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>새 문서를 만듭니다.
새로 만들기</source>
        <translation>Create a new document
New</translation>
    </message>
    <message>
        <source>열기(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>기존 문서를 엽니다.
열기</source>
        <translation>Open an existing document
Open</translation>
    </message>
    <message>
        <source>닫기(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>활성 문서를 닫습니다.
닫기</source>
        <translation>Close the active document
Close</translation>
    </message>
    <message>
        <source>저장(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>활성 문서를 저장합니다.
저장</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <source>다른 이름으로 저장(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>활성 문서를 새 이름으로 저장합니다.
다른 이름으로 저장</source>
        <translation>Save the active document with a new name
Save As</translation>
    </message>
    <message>
        <source>가져오기...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>StepMania(.ssc, .sm) 또는 UCS(.ucs) 파일의 차트를 새 문서로 엽니다.
가져오기</source>
        <translation>Open a chart of a StepMania (.ssc, .sm) or UCS (.ucs) file as a new document
Import</translation>
    </message>
    <message>
        <source>내보내기...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>활성 문서를 StepMania(.ssc) 또는 UCS(.ucs) 파일로 내보냅니다.
내보내기</source>
        <translation>Export the active document as a StepMania (.ssc) or UCS (.ucs) file
Export</translation>
    </message>
    <message>
        <source>인쇄 설정(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>프린터 및 인쇄 옵션을 변경합니다.
인쇄 설정</source>
        <translation>Change the printer and printing options
Print Setup</translation>
    </message>
    <message>
        <source>인쇄(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>활성 문서를 인쇄합니다.
인쇄</source>
        <translation>Print the active document
Print</translation>
    </message>
    <message>
        <source>인쇄 미리 보기(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>전체 페이지를 표시합니다.
인쇄 미리 보기</source>
        <translation>Display full pages
Print Preview</translation>
    </message>
    <message>
        <source>최근에 사용한 파일</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>현재 문서를 엽니다.</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>끝내기(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>문서를 저장할지를 묻고 응용 프로그램을 끝냅니다.
끝내기</source>
        <translation>Quit the application; prompts to save documents
Exit</translation>
    </message>
    <message>
        <source>현재위치에 빈스텝추가</source>
        <translation>Insert Empty Row at Cursor</translation>
    </message>
    <message>
        <source>끝에 빈스텝추가</source>
        <translation>Append Empty Row at End</translation>
    </message>
    <message>
        <source>행 여러 개 삽입...</source>
        <translation>Insert Rows...</translation>
    </message>
    <message>
        <source>현재 스텝 삭제</source>
        <translation>Delete Rows</translation>
    </message>
    <message>
        <source>스텝회전</source>
        <translation>Rotate Steps</translation>
    </message>
    <message>
        <source>간격설정</source>
        <translation>Set Spacing</translation>
    </message>
    <message>
        <source>변속넣기</source>
        <translation>Edit Tempo Changes</translation>
    </message>
    <message>
        <source>잘라내기(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>선택 영역을 잘라내어 클립보드에 넣습니다.
잘라내기</source>
        <translation>Cut the selection and put it on the Clipboard
Cut</translation>
    </message>
    <message>
        <source>복사(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>선택 영역을 복사하여 클립보드에 넣습니다.
복사</source>
        <translation>Copy the selection and put it on the Clipboard
Copy</translation>
    </message>
    <message>
        <source>붙여넣기(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>클립보드 내용을 삽입합니다.
붙여넣기</source>
        <translation>Insert Clipboard contents
Paste</translation>
    </message>
    <message>
        <source>실행 취소(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>마지막 작업 실행을 취소합니다.
실행 취소</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>다시 실행(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>이전에 실행 취소된 작업을 다시 실행합니다.
다시 실행</source>
        <translation>Redo the previously undone action
Redo</translation>
    </message>
    <message>
        <source>도구 모음(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>도구 모음을 표시하거나 숨깁니다.
도구 모음 설정/해제</source>
        <translation>Show or hide the toolbar
Toggle Toolbar</translation>
    </message>
    <message>
        <source>상태 표시줄(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>상태 표시줄을 표시하거나 숨깁니다.
상태 표시줄 설정/해제</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>싱글</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>더블</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>1배속</source>
        <translation>Speed 1x</translation>
    </message>
    <message>
        <source>2배속</source>
        <translation>Speed 2x</translation>
    </message>
    <message>
        <source>3배속</source>
        <translation>Speed 3x</translation>
    </message>
    <message>
        <source>4배속</source>
        <translation>Speed 4x</translation>
    </message>
    <message>
        <source>5배속</source>
        <translation>Speed 5x</translation>
    </message>
    <message>
        <source>8배속</source>
        <translation>Speed 8x</translation>
    </message>
    <message>
        <source>파형 보기</source>
        <translation>Show Waveform</translation>
    </message>
    <message>
        <source>약하게</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>강하게</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>현재위치에서 재생</source>
        <translation>Play from Cursor</translation>
    </message>
    <message>
        <source>재생</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>재생 위치 따라가기</source>
        <translation>Follow Playing Position</translation>
    </message>
    <message>
        <source>어시스트 틱</source>
        <translation>Assist Tick</translation>
    </message>
    <message>
        <source>BPM 찾기...</source>
        <translation>Find BPM...</translation>
    </message>
    <message>
        <source>차트 정보</source>
        <translation>Chart Information</translation>
    </message>
    <message>
        <source>스텝 수, 밀도, 스트림 같은 차트의 수치를 보여 줍니다.</source>
        <translation>Show the chart&apos;s figures: steps, density, streams</translation>
    </message>
    <message>
        <source>개요 보기</source>
        <translation>Show Overview</translation>
    </message>
    <message>
        <source>차트 아래에 곡 전체의 노트 밀도를 보여 줍니다.</source>
        <translation>Show the note density of the whole song below the chart</translation>
    </message>
    <message>
        <source>테스트 플레이</source>
        <translation>Test Play</translation>
    </message>
    <message>
        <source>차트를 처음부터 게임 화면으로 플레이합니다.</source>
        <translation>Play the chart from its start on a game screen</translation>
    </message>
    <message>
        <source>현재위치에서 테스트 플레이</source>
        <translation>Test Play from Cursor</translation>
    </message>
    <message>
        <source>차트를 커서 행부터 게임 화면으로 플레이합니다.</source>
        <translation>Play the chart from the cursor&apos;s row on a game screen</translation>
    </message>
    <message>
        <source>녹음</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>커서 행부터 곡을 재생하며 누른 노트 키를 노트로 놓습니다. Esc로 끝냅니다.</source>
        <translation>Play the song from the cursor&apos;s row and place a note for each note key pressed; Esc ends</translation>
    </message>
    <message>
        <source>녹음 설정...</source>
        <translation>Recording Settings...</translation>
    </message>
    <message>
        <source>녹음 격자와 입력 지연을 정합니다.</source>
        <translation>Set the recording grid and the input latency</translation>
    </message>
    <message>
        <source>계단식 배열(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>창이 겹치도록 계단식으로 정렬합니다.
계단식 창 배열</source>
        <translation>Arrange windows so they overlap
Cascade Windows</translation>
    </message>
    <message>
        <source>바둑판식 배열(&amp;T)</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>창이 겹치지 않도록 바둑판식으로 정렬합니다.
바둑판식 창 배열</source>
        <translation>Arrange windows as non-overlapping tiles
Tile Windows</translation>
    </message>
    <message>
        <source>Stepwright 정보(&amp;A)...</source>
        <translation>&amp;About Stepwright...</translation>
    </message>
    <message>
        <source>프로그램 정보, 버전 번호, 저작권을 표시합니다.
정보</source>
        <translation>Display program information, version number and copyright
About</translation>
    </message>
    <message>
        <source>키보드 단축키</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>노트를 놓는 키와 모든 단축키를 보여 줍니다.
키보드 단축키</source>
        <translation>Show the keys that place notes and every shortcut
Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>덮어쓰며 붙여넣기</source>
        <translation>Paste Over</translation>
    </message>
    <message>
        <source>클립보드의 행으로 커서부터의 행을 덮어씁니다. 뒤의 행은 움직이지 않습니다.
덮어쓰며 붙여넣기</source>
        <translation>Replaces the rows from the cursor on with the rows on the clipboard; the rows after them do not move.
Paste Over</translation>
    </message>
</context>
<context>
    <name>CosDlg</name>
    <message>
        <source>명령이 한 줄도 없습니다.</source>
        <translation>There are no commands.</translation>
    </message>
    <message>
        <source>명령 앞이나 뒤에 빈칸이 있습니다.</source>
        <translation>There are blanks before or after a command.</translation>
    </message>
    <message>
        <source>| 다음에는 B, T, D, E 가운데 하나가 와야 합니다.</source>
        <translation>| must be followed by one of B, T, D, E.</translation>
    </message>
    <message>
        <source># 다음에는 BPM:, TICKCOUNT:, DELAY:, DELAYBEAT: 가운데 하나가 와야 합니다.</source>
        <translation># must be followed by one of BPM:, TICKCOUNT:, DELAY:, DELAYBEAT:.</translation>
    </message>
    <message>
        <source>|로 끝나야 합니다.</source>
        <translation>The command must end with |.</translation>
    </message>
    <message>
        <source>;로 끝나야 합니다.</source>
        <translation>The command must end with ;.</translation>
    </message>
    <message>
        <source>값이 없습니다.</source>
        <translation>The value is missing.</translation>
    </message>
    <message>
        <source>소수점은 숫자와 숫자 사이에 하나만 올 수 있습니다.</source>
        <translation>Only one decimal point may appear, between two digits.</translation>
    </message>
    <message>
        <source>값에 숫자가 아닌 글자가 있습니다.</source>
        <translation>The value contains a character that is not a digit.</translation>
    </message>
    <message>
        <source>네 가지 막대 형식(|B|, |T|, |D|, |E|)이나 해시 형식(#BPM: 등)이 아닙니다.</source>
        <translation>Neither one of the four bar forms (|B|, |T|, |D|, |E|) nor a hash form (#BPM: etc.).</translation>
    </message>
    <message>
        <source>%1번째 줄: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>입력값이 올바르지 않습니다.
%1</source>
        <translation>Invalid input.
%1</translation>
    </message>
</context>
<context>
    <name>DocumentPrompts</name>
    <message>
        <source>%1 파일을 열 수 없습니다.
%2</source>
        <translation>Cannot open the file %1.
%2</translation>
    </message>
    <message>
        <source>잘못된 PTN파일입니다.
%1</source>
        <translation>Not a valid PTN file.
%1</translation>
    </message>
    <message>
        <source>%1 파일은 UTF-8로 저장되어 있어 UTF-8로 읽었습니다.
저장하면 한국어 코드 페이지(949)로 저장됩니다.</source>
        <translation>The file %1 is stored in UTF-8 and was read as UTF-8.
Saving it stores it in the Korean code page (949).</translation>
    </message>
    <message>
        <source>이 차트는 게임에서 재생할 수 없는 값이 있지만 그대로 저장합니다.
%1</source>
        <translation>This chart has values the game cannot play; it is saved as it is.
%1</translation>
    </message>
    <message>
        <source>%1 파일을 저장하지 못했습니다.
%2</source>
        <translation>Could not save the file %1.
%2</translation>
    </message>
    <message>
        <source>파일에 그대로 담을 수 없는 항목을 바꾸어 저장했습니다: %1
(빈 TITLE, PLAYER, BPM은 기본값으로, 줄바꿈은 빈칸으로 저장됩니다.)</source>
        <translation>Fields the file cannot hold as they are were saved changed: %1
(An empty TITLE, PLAYER or BPM is saved as its default, a line break as a space.)</translation>
    </message>
    <message>
        <source>모든파일 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>음악 파일 (*.mp3 *.ogg *.oga *.opus *.wav *.flac)</source>
        <translation>Music files (*.mp3 *.ogg *.oga *.opus *.wav *.flac)</translation>
    </message>
    <message>
        <source>고른 파일이 차트와 다른 폴더에 있어 차트 폴더에서 찾아가는 경로로 넣었습니다.
%1</source>
        <translation>The chosen file is in another folder than the chart, so it was entered as a path from the chart&apos;s folder.
%1</translation>
    </message>
    <message numerus="yes">
        <source>한국어 코드 페이지(949)로 나타낼 수 없는 문자 %n개를 &quot;?&quot;로 바꾸어 저장했습니다.</source>
        <translation>
            <numerusform>%n character the Korean code page (949) cannot represent was saved as &quot;?&quot;.</numerusform>
            <numerusform>%n characters the Korean code page (949) cannot represent were saved as &quot;?&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: 올바른 차트가 아닙니다: %2</source>
        <translation>%1: not a valid chart: %2</translation>
    </message>
</context>
<context>
    <name>EditCommandHandlers</name>
    <message>
        <source>붙여넣을 수 없습니다.</source>
        <translation>Cannot paste.</translation>
    </message>
    <message numerus="yes">
        <source>%n행 삽입</source>
        <translation>
            <numerusform>%n row inserted</numerusform>
            <numerusform>%n rows inserted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n행 덮어씀</source>
        <translation>
            <numerusform>%n row pasted over</numerusform>
            <numerusform>%n rows pasted over</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExchangeNotice</name>
    <message>
        <source>파일의 펌프 차트 %1개 중 첫 번째를 읽었습니다 (%2, %3, %4)</source>
        <translation>The file has %1 pump charts; the first one was read (%2, %3, %4)</translation>
    </message>
    <message numerus="yes">
        <source>다른 스텝 종류의 차트 %1개는 뺐습니다</source>
        <translation>
            <numerusform>%1 chart of another steps type was left out</numerusform>
            <numerusform>%1 charts of other steps types were left out</numerusform>
        </translation>
    </message>
    <message>
        <source>차트의 패널 %1개보다 글자가 많은 줄이 있어 (처음은 %2번째 줄) 앞의 %1글자만 읽었습니다</source>
        <translation>Some lines have more characters than the chart&apos;s %1 panels (the first is line %2); only their first %1 characters were read</translation>
    </message>
    <message numerus="yes">
        <source>괄호로 적힌 노트 %1개는 종류만 읽고 나머지 속성은 뺐습니다</source>
        <translation>
            <numerusform>%1 bracketed note was read by its kind only; its other attributes were left out</numerusform>
            <numerusform>%1 bracketed notes were read by their kind only; their other attributes were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>지뢰 %1개는 뺐습니다</source>
        <translation>
            <numerusform>%1 mine was left out</numerusform>
            <numerusform>%1 mines were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>가짜 노트 %1개는 뺐습니다</source>
        <translation>
            <numerusform>%1 fake note was left out</numerusform>
            <numerusform>%1 fake notes were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>노트 뒤의 키음 번호 %1개는 빼고 노트만 읽었습니다</source>
        <translation>
            <numerusform>%1 keysound index after a note was left out; its note was read</numerusform>
            <numerusform>%1 keysound indices after notes were left out; their notes were read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>하루가 넘는 멈춤 %1개는 뺐습니다: 곡이 그 안에서 끝납니다</source>
        <translation>
            <numerusform>%1 pause of more than a day was left out: the song ends in it</numerusform>
            <numerusform>%1 pauses of more than a day were left out: the song ends in them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>하루가 넘는 멈춤 뒤의 노트 %1개는 뺐습니다: 게임이 그 노트까지 가지 않습니다</source>
        <translation>
            <numerusform>%1 note after a pause of more than a day was left out: the game never reaches it</numerusform>
            <numerusform>%1 notes after a pause of more than a day were left out: the game never reaches them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>차트의 패널 %2개보다 글자가 적은 줄 %1개는 (처음은 %3번째 줄) 모자란 패널을 게임처럼 빈 칸으로 읽었습니다</source>
        <translation>
            <numerusform>%1 line had fewer characters than the chart&apos;s %2 panels (line %3): the panels it left out were read as empty, as the game reads them</numerusform>
            <numerusform>%1 lines had fewer characters than the chart&apos;s %2 panels (the first is line %3): the panels they left out were read as empty, as the game reads them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>키음 노트 %1개는 뺐습니다</source>
        <translation>
            <numerusform>%1 keysound note was left out</numerusform>
            <numerusform>%1 keysound notes were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>알 수 없는 종류 &apos;%2&apos;의 노트 %1개는 뺐습니다</source>
        <translation>
            <numerusform>%1 note of unknown kind &apos;%2&apos; was left out</numerusform>
            <numerusform>%1 notes of unknown kind &apos;%2&apos; were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>음수 박자에 있는 틱카운트 %1개는 뺐습니다</source>
        <translation>
            <numerusform>%1 tick count at a negative beat was left out</numerusform>
            <numerusform>%1 tick counts at negative beats were left out</numerusform>
        </translation>
    </message>
    <message>
        <source>차트에 템포(#BPMS)가 없어 게임처럼 60 BPM으로 읽었습니다</source>
        <translation>The chart has no tempo (#BPMS), so it was read at 60 BPM, as the game does</translation>
    </message>
    <message>
        <source>속도 변화는 뺐습니다 (스크롤만 바꿉니다)</source>
        <translation>Speed changes were left out (they change only the scrolling)</translation>
    </message>
    <message>
        <source>스크롤 변화는 뺐습니다 (스크롤만 바꿉니다)</source>
        <translation>Scroll changes were left out (they change only the scrolling)</translation>
    </message>
    <message>
        <source>박자표는 뺐습니다 (마디선만 바꿉니다)</source>
        <translation>Time signatures were left out (they change only the measure lines)</translation>
    </message>
    <message>
        <source>콤보 배수는 뺐습니다</source>
        <translation>Combo multipliers were left out</translation>
    </message>
    <message numerus="yes">
        <source>롤 %1개는 홀드가 됩니다</source>
        <translation>
            <numerusform>%1 roll becomes a hold</numerusform>
            <numerusform>%1 rolls become holds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>리프트 %1개는 일반 노트가 됩니다</source>
        <translation>
            <numerusform>%1 lift becomes a normal note</numerusform>
            <numerusform>%1 lifts become normal notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>끝이 없는 홀드 시작 %1개는 뺐습니다</source>
        <translation>
            <numerusform>%1 hold start without an end was left out</numerusform>
            <numerusform>%1 hold starts without an end were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>시작이 없는 홀드 끝 %1개는 뺐습니다</source>
        <translation>
            <numerusform>%1 hold end without a start was left out</numerusform>
            <numerusform>%1 hold ends without a start were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>워프 안의 노트 %1개는 뺐습니다 (게임이 건너뜁니다)</source>
        <translation>
            <numerusform>%1 note inside a warp was left out (the game skips it)</numerusform>
            <numerusform>%1 notes inside warps were left out (the game skips them)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>페이크 구간 안의 노트 %1개는 뺐습니다 (게임이 판정하지 않습니다)</source>
        <translation>
            <numerusform>%1 note inside a fake segment was left out (the game does not judge it)</numerusform>
            <numerusform>%1 notes inside fake segments were left out (the game does not judge them)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>같은 패널의 홀드가 끝난 뒤 192분의 1 마디 만에 시작하는 홀드 %1개는 사이에 행을 둘 수 없어 앞의 것과 한 롱노트가 됩니다 (행 %2)</source>
        <translation>
            <numerusform>%1 hold starts a 192nd of a measure after a hold on the same panel ends, with no room for a row between them, so it becomes one long note with the one before (row %2)</numerusform>
            <numerusform>%1 holds start a 192nd of a measure after a hold on the same panel ends, with no room for a row between them, so each becomes one long note with the one before (rows %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>채보에 둘 곳이 없는 태그는 뺐습니다: %1</source>
        <translation>Tags with no place in the chart were left out: %1</translation>
    </message>
    <message>
        <source>헤더 :%1은(는) 뺐습니다</source>
        <translation>The header :%1 was left out</translation>
    </message>
    <message numerus="yes">
        <source>같은 패널의 홀드가 끝난 바로 다음 행에서 시작하는 홀드 %1개는 앞의 것과 한 롱노트가 됩니다</source>
        <translation>
            <numerusform>%1 hold starts on the row right after a hold on the same panel ends, so it becomes one long note with the one before</numerusform>
            <numerusform>%1 holds start on the row right after a hold on the same panel ends, so each becomes one long note with the one before</numerusform>
        </translation>
    </message>
    <message>
        <source>첫 행의 시각 %1ms가 100분의 1초 단위가 아니어서 그 앞에 빈 행을 넣었습니다</source>
        <translation>The first row&apos;s time, %1 ms, is not in hundredths of a second, so an empty row was put before it</translation>
    </message>
    <message numerus="yes">
        <source>행 %1개가 채보에 담을 수 있는 것보다 빠릅니다 (워프, 또는 분당 %2행을 넘는 템포): 담을 수 있는 가장 빠른 템포로 쓰고 뒤의 행에서 시간을 되돌립니다</source>
        <translation>
            <numerusform>%1 row is faster than a chart can hold (a warp, or a tempo of more than %2 rows a minute): it is written at the fastest tempo a chart holds, and the rows after it give the time back</numerusform>
            <numerusform>%1 rows are faster than a chart can hold (warps, or tempos of more than %2 rows a minute): they are written at the fastest tempo a chart holds, and the rows after them give the time back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>그런 빠른 구간 안의 노트가 있는 행 %1개는 최대 %2ms 늦습니다</source>
        <translation>
            <numerusform>%1 row with notes inside such a fast stretch is up to %2 ms late</numerusform>
            <numerusform>%1 rows with notes inside such fast stretches are up to %2 ms late</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>분당 행 수나 ms가 정수가 아닌 템포나 멈춤: 행 %1개 (처음은 %2행)에 정수 ms의 지연을 넣어 모든 행을 0.5ms 안에 맞췄습니다</source>
        <translation>
            <numerusform>Tempos or pauses that are not whole rows a minute or whole ms: a delay of whole ms was added at row %2, keeping every row within 0.5 ms</numerusform>
            <numerusform>Tempos or pauses that are not whole rows a minute or whole ms: delays of whole ms were added at %1 rows (the first is row %2), keeping every row within 0.5 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>플레이어 &quot;%1&quot;은(는) SINGLE도 DOUBLE도 아니어서 더블 차트로 씁니다</source>
        <translation>The player &quot;%1&quot; is neither SINGLE nor DOUBLE, so the chart is written as a Double chart</translation>
    </message>
    <message numerus="yes">
        <source>%3 차트의 패널 %2개 밖의 코드 (또는 행 안의 &apos;2&apos; 코드) %1개는 뺐습니다</source>
        <translation>
            <numerusform>%1 code outside the %2 panels of a %3 chart (or a &apos;2&apos; code inside a row) was left out</numerusform>
            <numerusform>%1 codes outside the %2 panels of a %3 chart (or &apos;2&apos; codes inside rows) were left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>한 행짜리 롱노트 %1개는 일반 노트로 씁니다</source>
        <translation>
            <numerusform>%1 one-row long note is written as a normal note</numerusform>
            <numerusform>%1 one-row long notes are written as normal notes</numerusform>
        </translation>
    </message>
    <message>
        <source>이 형식에 둘 곳이 없는 헤더 항목은 뺐습니다: %1</source>
        <translation>Header fields with no place in this format were left out: %1</translation>
    </message>
    <message numerus="yes">
        <source>마지막 행 뒤의 명령 %1개는 뺐습니다 (어느 행의 시각도 바꾸지 않습니다)</source>
        <translation>
            <numerusform>%1 command after the last row was left out (it changes no row&apos;s time)</numerusform>
            <numerusform>%1 commands after the last row were left out (they change no row&apos;s time)</numerusform>
        </translation>
    </message>
    <message>
        <source>헤더 항목 %1은(는) 가진 값과 다르게 씁니다</source>
        <translation>The header field %1 is written differently from its value</translation>
    </message>
    <message numerus="yes">
        <source>코드 페이지 949에 없는 글자 %1개는 &apos;?&apos;로 씁니다</source>
        <translation>
            <numerusform>%1 character that code page 949 lacks is written as &apos;?&apos;</numerusform>
            <numerusform>%1 characters that code page 949 lacks are written as &apos;?&apos;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>틱카운트가 48의 약수가 아닌 행 %1개는 그보다 작은 약수와 시각을 지키는 템포로 씁니다</source>
        <translation>
            <numerusform>%1 row whose tick count does not divide 48 is written with a smaller divisor and a tempo that keeps its time</numerusform>
            <numerusform>%1 rows whose tick count does not divide 48 are written with a smaller divisor and a tempo that keeps their times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>그 틱카운트로는 .ssc에 담기에 너무 빠른 행 %1개는 더 잘게 나눈 틱카운트와 시각을 지키는 템포로 씁니다</source>
        <translation>
            <numerusform>%1 row too fast for .ssc at its tick count is written with a finer tick count and a tempo that keeps its time</numerusform>
            <numerusform>%1 rows too fast for .ssc at their tick count are written with a finer tick count and a tempo that keeps their times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>틱카운트가 %2보다 큰 행 %1개는 Split %2와 시각을 지키는 템포로 씁니다</source>
        <translation>
            <numerusform>%1 row with a tick count above %2 is written with Split %2 and a tempo that keeps its time</numerusform>
            <numerusform>%1 rows with a tick count above %2 are written with Split %2 and a tempo that keeps their times</numerusform>
        </translation>
    </message>
    <message>
        <source>마지막 행 뒤의 지연은 뺐습니다</source>
        <translation>The delay after the last row was left out</translation>
    </message>
    <message>
        <source>제목은 뺐습니다: 묶음은 첫 차트의 제목을 씁니다</source>
        <translation>The title was left out: the pack uses the first chart&apos;s title</translation>
    </message>
    <message>
        <source>송파일은 뺐습니다: 묶음은 첫 차트의 송파일을 씁니다</source>
        <translation>The song file was left out: the pack uses the first chart&apos;s song file</translation>
    </message>
    <message>
        <source>더블</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>싱글</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>%1번째 줄: %2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>ExchangeRefusal</name>
    <message>
        <source>.ptn, .ssc, .sm, .ucs 파일이 아닙니다</source>
        <translation>Not a .ptn, .ssc, .sm or .ucs file</translation>
    </message>
    <message>
        <source>.ssc나 .sm 파일이 아닙니다</source>
        <translation>Not an .ssc or .sm file</translation>
    </message>
    <message>
        <source>.ptn, .ssc, .ucs 파일이 아닙니다</source>
        <translation>Not a .ptn, .ssc or .ucs file</translation>
    </message>
    <message>
        <source>.sm으로는 내보내지 않습니다: StepMania는 .sm 대신 .ssc를 읽습니다</source>
        <translation>Charts are not exported as .sm: StepMania reads .ssc instead</translation>
    </message>
    <message>
        <source>곡 묶음은 .ssc로만 씁니다</source>
        <translation>A song pack is written only as .ssc</translation>
    </message>
    <message>
        <source>올바른 PTN 파일이 아닙니다: %1</source>
        <translation>Not a valid PTN file: %1</translation>
    </message>
    <message>
        <source>%1 파일을 열 수 없습니다 (%2)</source>
        <translation>Cannot open the file %1 (%2)</translation>
    </message>
    <message>
        <source>%1 파일을 읽을 수 없습니다 (%2)</source>
        <translation>Cannot read the file %1 (%2)</translation>
    </message>
    <message>
        <source>%1 파일에 저장할 수 없습니다 (%2)</source>
        <translation>Cannot save to the file %1 (%2)</translation>
    </message>
    <message>
        <source>%1 파일은 차트로 읽기에 너무 큽니다</source>
        <translation>The file %1 is too large to read as a chart</translation>
    </message>
    <message>
        <source>%1 파일은 차트로 읽기에 너무 큽니다 (%2바이트)</source>
        <translation>The file %1 is too large to read as a chart (%2 bytes)</translation>
    </message>
    <message>
        <source>파일에 펌프 싱글, 더블이나 하프더블 차트가 없습니다</source>
        <translation>The file has no pump Single, Double or Half-Double chart</translation>
    </message>
    <message>
        <source>%1 차트는 두 플레이어의 노트를 한 차트에 담고 있어 가져올 수 없습니다</source>
        <translation>A %1 chart holds two players&apos; notes in one chart and cannot be imported</translation>
    </message>
    <message numerus="yes">
        <source>파일의 펌프 차트는 %1개라 %2번째 차트가 없습니다</source>
        <translation>
            <numerusform>The file has only %1 pump chart, so there is no chart %2</numerusform>
            <numerusform>The file has %1 pump charts, so there is no chart %2</numerusform>
        </translation>
    </message>
    <message>
        <source>차트가 %1마디를 넘습니다</source>
        <translation>The chart has more than %1 measures</translation>
    </message>
    <message>
        <source>#%1의 &quot;%2&quot;이(가) 박자=값 꼴이 아닙니다</source>
        <translation>#%1: &quot;%2&quot; is not of the form beat=value</translation>
    </message>
    <message>
        <source>#%1의 &quot;%2&quot;이(가) 박자=값=값 꼴이 아닙니다</source>
        <translation>#%1: &quot;%2&quot; is not of the form beat=value=value</translation>
    </message>
    <message>
        <source>#%1의 &quot;%2&quot;에 박자 숫자가 없습니다</source>
        <translation>#%1: &quot;%2&quot; has no beat number</translation>
    </message>
    <message>
        <source>#%1의 &quot;%2&quot;이(가) 차트의 박자 밖에 있습니다</source>
        <translation>#%1: &quot;%2&quot; lies outside the chart&apos;s beats</translation>
    </message>
    <message>
        <source>#%1의 &quot;%2&quot;에서 값이 숫자가 아닙니다</source>
        <translation>#%1: &quot;%2&quot; has a value that is not a number</translation>
    </message>
    <message>
        <source>#%1의 %2박자 항목은 길이가 음수입니다</source>
        <translation>#%1: the entry at beat %2 has a negative length</translation>
    </message>
    <message>
        <source>%2박자의 템포 %1이(가) 0보다 크지 않습니다 (음수 템포로 만든 워프는 읽지 않습니다)</source>
        <translation>The tempo %1 at beat %2 is not above 0 (warps made with negative tempos are not read)</translation>
    </message>
    <message>
        <source>%2박자의 멈춤 %1초가 0에서 하루 사이가 아닙니다 (음수 멈춤으로 만든 워프는 읽지 않습니다)</source>
        <translation>The pause of %1 s at beat %2 is not between 0 and a day (warps made with negative pauses are not read)</translation>
    </message>
    <message>
        <source>틱카운트 %1이(가) 0에서 48 사이의 정수가 아닙니다</source>
        <translation>The tick count %1 is not a whole number from 0 to 48</translation>
    </message>
    <message>
        <source>차트에 행이 %1개보다 많이 필요합니다</source>
        <translation>The chart would need more than %1 rows</translation>
    </message>
    <message>
        <source>#OFFSET이 하루 안의 초 단위 숫자가 아닙니다</source>
        <translation>#OFFSET is not a number of seconds within a day</translation>
    </message>
    <message>
        <source>&apos;=&apos;가 없는 헤더 줄입니다</source>
        <translation>A header line without &apos;=&apos;</translation>
    </message>
    <message>
        <source>모드 &quot;%1&quot;이(가) Single도 Double도 아닙니다</source>
        <translation>The mode &quot;%1&quot; is neither Single nor Double</translation>
    </message>
    <message>
        <source>BPM이 0보다 큰 숫자가 아닙니다</source>
        <translation>The BPM is not a number above 0</translation>
    </message>
    <message>
        <source>Delay가 하루 안의 ms 숫자가 아닙니다</source>
        <translation>The Delay is not a number of milliseconds within a day</translation>
    </message>
    <message>
        <source>Split이 1에서 %1 사이의 정수가 아닙니다</source>
        <translation>The Split is not a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>Beat가 1에서 1000 사이의 정수가 아닙니다</source>
        <translation>The Beat is not a whole number from 1 to 1000</translation>
    </message>
    <message>
        <source>:Mode=Single이나 :Mode=Double보다 앞에 행이 있습니다</source>
        <translation>There are rows before :Mode=Single or :Mode=Double</translation>
    </message>
    <message>
        <source>블록의 :BPM과 :Split보다 앞에 행이 있습니다</source>
        <translation>There are rows before the block&apos;s :BPM and :Split</translation>
    </message>
    <message>
        <source>%1글자짜리 행입니다 (모드는 %2글자)</source>
        <translation>A row of %1 characters (the mode takes %2)</translation>
    </message>
    <message>
        <source>차트의 행이 %1개를 넘습니다</source>
        <translation>The chart has more than %1 rows</translation>
    </message>
    <message>
        <source>차트 중간의 음수 Delay는 담을 수 없습니다</source>
        <translation>A negative Delay inside the chart cannot be held</translation>
    </message>
    <message>
        <source>블록의 BPM x Split이 분당 %1행을 넘습니다</source>
        <translation>The block&apos;s BPM x Split gives more than %1 rows a minute</translation>
    </message>
    <message>
        <source>블록의 BPM x Split으로는 한 행이 하루보다 깁니다</source>
        <translation>The block&apos;s BPM x Split makes a row longer than a day</translation>
    </message>
    <message>
        <source>글자 &apos;%1&apos;이(가) . X M H W 중 어느 것도 아닙니다</source>
        <translation>The character &apos;%1&apos; is none of . X M H W</translation>
    </message>
    <message>
        <source>파일에 :Mode=Single이나 :Mode=Double 줄이 없습니다</source>
        <translation>The file has no :Mode=Single or :Mode=Double line</translation>
    </message>
    <message>
        <source>차트의 행이 %1개로, 내보낼 수 있는 %2개를 넘습니다</source>
        <translation>The chart has %1 rows, more than the %2 that can be exported</translation>
    </message>
    <message>
        <source>시작 시각 %1ms가 곡의 시작에서 하루보다 멉니다</source>
        <translation>The start time, %1 ms, is more than a day from the start of the song</translation>
    </message>
    <message>
        <source>%1행 뒤의 지연 %2ms가 하루보다 깁니다</source>
        <translation>The delay of %2 ms after row %1 is longer than a day</translation>
    </message>
    <message>
        <source>%1행의 템포가 분당 %2행으로 %3행을 넘습니다</source>
        <translation>The tempo at row %1 gives %2 rows a minute, more than %3</translation>
    </message>
    <message>
        <source>곡 묶음에는 차트가 하나 이상 있어야 합니다</source>
        <translation>A song pack needs at least one chart</translation>
    </message>
    <message>
        <source>쓴 곡 묶음을 다시 읽으니 차트 %1개가 아닙니다</source>
        <translation>The written song pack does not read back as %1 charts</translation>
    </message>
    <message>
        <source>그런 파일이나 폴더가 없습니다</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>권한이 없습니다</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>폴더입니다</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>경로 중에 폴더가 아닌 것이 있습니다</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>디스크에 빈 공간이 없습니다</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>디스크 할당량을 넘었습니다</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>읽기 전용 파일 시스템입니다</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>이름이 너무 깁니다</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>심볼릭 링크가 너무 많이 이어집니다</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>입출력 오류입니다</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>시스템 오류 %1</source>
        <translation>System error %1</translation>
    </message>
    <message>
        <source>%1번째 줄: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>이 형식에 담을 수 없습니다: %1</source>
        <translation>This format cannot hold the chart: %1</translation>
    </message>
    <message>
        <source>차트 %1</source>
        <translation>Chart %1</translation>
    </message>
</context>
<context>
    <name>HeaderFaultText</name>
    <message>
        <source>BPM이 양수로 시작하지 않아 재생할 수 없습니다.</source>
        <translation>The BPM does not start with a positive number, so the chart cannot be played.</translation>
    </message>
    <message>
        <source>틱카운트는 1 이상이어야 합니다. (편집기는 1로 셉니다)</source>
        <translation>The tick count must be 1 or more. (The editor counts it as 1.)</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>숫자패드 %1</source>
        <extracomment>The key&apos;s name ends the text: the key table writes the keypad&apos;s digits after one prefix.</extracomment>
        <translation>Keypad %1</translation>
    </message>
    <message>
        <source>재생 속도 %1</source>
        <translation>Playback rate %1</translation>
    </message>
    <message>
        <source>왼쪽 아래</source>
        <translation>lower-left</translation>
    </message>
    <message>
        <source>왼쪽 위</source>
        <translation>upper-left</translation>
    </message>
    <message>
        <source>가운데</source>
        <translation>center</translation>
    </message>
    <message>
        <source>오른쪽 위</source>
        <translation>upper-right</translation>
    </message>
    <message>
        <source>오른쪽 아래</source>
        <translation>lower-right</translation>
    </message>
    <message>
        <source>노트 (싱글)</source>
        <translation>Notes (Single)</translation>
    </message>
    <message>
        <source>%1 노트 놓기/지우기</source>
        <translation>Place/remove %1 note</translation>
    </message>
    <message>
        <source>노트 (더블)</source>
        <translation>Notes (Double)</translation>
    </message>
    <message>
        <source>왼쪽 발판 %1 노트 놓기/지우기</source>
        <translation>Place/remove %1 note on the left pad</translation>
    </message>
    <message>
        <source>오른쪽 발판 %1 노트 놓기/지우기</source>
        <translation>Place/remove %1 note on the right pad</translation>
    </message>
    <message>
        <source>롱노트</source>
        <translation>Long notes</translation>
    </message>
    <message>
        <source>여러 행을 선택했을 때: 선택한 행마다 그 패널의 롱노트 (더블에서는 왼쪽 발판)</source>
        <translation>Several rows selected: that panel&apos;s long note over them (left pad in Double)</translation>
    </message>
    <message>
        <source>여러 행을 선택했을 때: 선택한 행마다 그 패널의 롱노트 (더블에서는 오른쪽 발판)</source>
        <translation>Several rows selected: that panel&apos;s long note over them (right pad in Double)</translation>
    </message>
    <message>
        <source>이전 열</source>
        <translation>Previous column</translation>
    </message>
    <message>
        <source>이전 열까지 선택</source>
        <translation>Select to previous column</translation>
    </message>
    <message>
        <source>다음 열</source>
        <translation>Next column</translation>
    </message>
    <message>
        <source>다음 열까지 선택</source>
        <translation>Select to next column</translation>
    </message>
    <message>
        <source>첫 행</source>
        <translation>First row</translation>
    </message>
    <message>
        <source>첫 행까지 선택</source>
        <translation>Select to first row</translation>
    </message>
    <message>
        <source>마지막 행</source>
        <translation>Last row</translation>
    </message>
    <message>
        <source>마지막 행까지 선택</source>
        <translation>Select to last row</translation>
    </message>
    <message>
        <source>한 행 위</source>
        <translation>One row up</translation>
    </message>
    <message>
        <source>한 행 위까지 선택</source>
        <translation>Select one row up</translation>
    </message>
    <message>
        <source>한 행 아래</source>
        <translation>One row down</translation>
    </message>
    <message>
        <source>한 행 아래까지 선택</source>
        <translation>Select one row down</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>재생</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>보기</source>
        <translation>View</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>키</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>동작</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>파일(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>보기(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>도움말(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>파형 세기</source>
        <translation>Waveform Strength</translation>
    </message>
    <message>
        <source>도구(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>재생 속도</source>
        <translation>Playback Rate</translation>
    </message>
    <message>
        <source>편집(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>창(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
</context>
<context>
    <name>OffsetStats</name>
    <message>
        <source>평균 0 ms</source>
        <translation>0 ms on average</translation>
    </message>
    <message>
        <source>평균 %1 ms 늦음</source>
        <translation>%1 ms late on average</translation>
    </message>
    <message>
        <source>평균 %1 ms 빠름</source>
        <translation>%1 ms early on average</translation>
    </message>
</context>
<context>
    <name>PictureCaption</name>
    <message>
        <source>%1 %2 BPM %3배속</source>
        <translation>%1 %2 BPM %3x</translation>
    </message>
</context>
<context>
    <name>PictureExportRunner</name>
    <message>
        <source>그림을 만들고 있습니다...</source>
        <translation>Creating the picture...</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>배속은 1 이상이어야 합니다.</source>
        <translation>The speed must be 1 or more.</translation>
    </message>
    <message>
        <source>세로값이 너무 작습니다.</source>
        <translation>The height is too small.</translation>
    </message>
    <message>
        <source>%1 그림 파일을 저장하지 못했습니다.
%2</source>
        <translation>Could not save the picture file %1.
%2</translation>
    </message>
</context>
<context>
    <name>PositionPane</name>
    <message>
        <source>행 000000  박 00000 00/00  000:00.000  선택 000000행</source>
        <translation>Row 000000  Beat 00000 00/00  000:00.000  Selected 000000 rows</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>행 %1  박 %2  %3</source>
        <translation>Row %1  Beat %2  %3</translation>
    </message>
    <message>
        <source>  선택 %1행</source>
        <translation>  Selected %1 rows</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>%1 폴더를 만들 수 없습니다.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>%1 폴더에 쓸 수 없습니다.</source>
        <translation>Cannot write to the folder %1.</translation>
    </message>
</context>
<context>
    <name>SongFileText</name>
    <message>
        <source>음악 파일로 읽을 수 없습니다.
%1
파일은 있지만 음악 형식이 아닙니다 (MP3, Ogg Vorbis, Opus, WAV, FLAC을 읽습니다).</source>
        <translation>The file cannot be read as music.
%1
The file is there, but it is not in a music format (MP3, Ogg Vorbis, Opus, WAV and FLAC are read).</translation>
    </message>
    <message>
        <source>음악 파일로 읽을 수 없습니다.
%1
파일은 있지만 읽다가 오류가 났습니다.</source>
        <translation>The file cannot be read as music.
%1
The file is there, but reading it failed.</translation>
    </message>
    <message>
        <source>재생할 음악 파일이 없습니다.
%1</source>
        <translation>There is no music file to play.
%1</translation>
    </message>
</context>
<context>
    <name>SongInfoControls</name>
    <message>
        <source>제목</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>난이도</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>틱카운트</source>
        <translation>Tick count</translation>
    </message>
    <message>
        <source>플레이어</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>분기</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>분기2</source>
        <translation>Branch 2</translation>
    </message>
    <message>
        <source>송파일</source>
        <translation>Song file</translation>
    </message>
    <message>
        <source>인트로파일</source>
        <translation>Intro file</translation>
    </message>
    <message>
        <source>디스크파일</source>
        <translation>Disc file</translation>
    </message>
    <message>
        <source>타이틀파일</source>
        <translation>Title file</translation>
    </message>
</context>
<context>
    <name>StepwrightDoc</name>
    <message>
        <source>PTN 파일(*.ptn)</source>
        <translation>PTN files (*.ptn)</translation>
    </message>
</context>
<context>
    <name>TestPlaySummaryDlg</name>
    <message>
        <source>-%1 ms 빠름</source>
        <translation>-%1 ms early</translation>
    </message>
    <message>
        <source>+%1 ms 늦음</source>
        <translation>+%1 ms late</translation>
    </message>
</context>
<context>
    <name>TestPlayWindow</name>
    <message>
        <source>판정 범위: Perfect ±%1 · Great ±%2 · Good ±%3 · Bad ±%4 ms</source>
        <translation>Judgement windows: Perfect ±%1 · Great ±%2 · Good ±%3 · Bad ±%4 ms</translation>
    </message>
</context>
<context>
    <name>UndoNames</name>
    <message>
        <source>녹음</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>BPM 찾기</source>
        <translation>Find BPM</translation>
    </message>
    <message>
        <source>곡 정보</source>
        <translation>Song information</translation>
    </message>
    <message>
        <source>빈스텝추가</source>
        <translation>Add empty rows</translation>
    </message>
    <message>
        <source>행 여러 개 삽입</source>
        <translation>Insert rows</translation>
    </message>
    <message>
        <source>스텝 삭제</source>
        <translation>Delete rows</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>스텝회전</source>
        <translation>Rotate steps</translation>
    </message>
    <message>
        <source>간격설정</source>
        <translation>Set spacing</translation>
    </message>
    <message>
        <source>변속넣기</source>
        <translation>Edit tempo changes</translation>
    </message>
    <message>
        <source>노트</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>파일 경로</source>
        <translation>File Paths</translation>
    </message>
    <message>
        <source>덮어쓰며 붙여넣기</source>
        <translation>Paste Over</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>찾는 위치:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>파일 이름(&amp;N):</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>파일 형식:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1의 변경 내용을 저장하시겠습니까?</source>
        <translation>Do you want to save the changes to %1?</translation>
    </message>
    <message>
        <source>예(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>아니요(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>열기(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>저장(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>%1이(가) 이미 있습니다.
바꾸시겠습니까?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 파일</source>
        <translation>%1 File</translation>
    </message>
</context>
<context>
    <name>ViewFindTempo</name>
    <message>
        <source>음악을 분석하고 있습니다...</source>
        <translation>Analyzing the music...</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>BPM 찾기</source>
        <translation>Find BPM</translation>
    </message>
</context>
<context>
    <name>stepwright::Autosaver</name>
    <message>
        <source>복구용 사본을 저장하지 못했습니다: %1</source>
        <translation>Could not save the recovery copy: %1</translation>
    </message>
</context>
<context>
    <name>stepwright::CAboutDlg</name>
    <message>
        <source>Stepwright 정보</source>
        <translation>About Stepwright</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stepwright 0.1
댄스 게임 스텝 차트 편집기

만든 사람들
  Stepwright 개발진

함께한 것들
  Qt 6, SDL2, libsndfile, libpng, Boost.Regex
  나눔 글꼴

스텝을 짜 주시는 모든 분께 감사드립니다.</source>
        <translation>Stepwright 0.1
A step chart editor for dance games

Made by
  The Stepwright developers

Built with
  Qt 6, SDL2, libsndfile, libpng, Boost.Regex
  Nanum fonts

Thanks to everyone who writes steps.</translation>
    </message>
</context>
<context>
    <name>stepwright::CChildFrame</name>
    <message>
        <source>%1에는 정수만 들어갑니다: &quot;%2&quot;은(는) %3(= %4 s)으로 저장됩니다.</source>
        <translation>%1 holds whole numbers only: &quot;%2&quot; is stored as %3 (= %4 s).</translation>
    </message>
    <message>
        <source>%1에는 정수만 들어갑니다: &quot;%2&quot;은(는) %3으로 저장됩니다.</source>
        <translation>%1 holds whole numbers only: &quot;%2&quot; is stored as %3.</translation>
    </message>
    <message>
        <source>음악 파일이 없습니다: %1</source>
        <translation>The music file is missing: %1</translation>
    </message>
</context>
<context>
    <name>stepwright::CMainFrame</name>
    <message>
        <source>준비</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>재생 중 %1%</source>
        <translation>Playing at %1%</translation>
    </message>
    <message>
        <source>더블로 보는 중: 이 차트의 플레이어는 %1입니다</source>
        <translation>Viewing as Double: this chart&apos;s player is %1</translation>
    </message>
    <message>
        <source>싱글로 보는 중: 이 차트의 플레이어는 %1입니다</source>
        <translation>Viewing as Single: this chart&apos;s player is %1</translation>
    </message>
    <message>
        <source>표준</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>모든 파일 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>언어를 바꾸었습니다. 이미 열려 있던 테스트 플레이 창은 다시 열면 바뀝니다.</source>
        <translation>Language changed. A test play window already open changes when opened again.</translation>
    </message>
</context>
<context>
    <name>stepwright::CStepwrightApp</name>
    <message>
        <source>복구본을 읽을 수 없습니다.
%1</source>
        <translation>The recovery copy cannot be read.
%1</translation>
    </message>
    <message>
        <source>%1 파일보다 나중에 저장된 복구본이 있습니다 (%2).
복구본을 여시겠습니까?

아니요를 누르면 파일을 그대로 엽니다. 복구본은 다음 시작 때 다시 고를 수 있습니다.</source>
        <translation>There is a recovery copy of %1 saved later than the file (%2).
Open the recovery copy?

No opens the file as it is. The recovery copy can be chosen again at the next start.</translation>
    </message>
</context>
<context>
    <name>stepwright::CStepwrightView</name>
    <message>
        <source>이 배속에는 창 높이가 %1픽셀 이상 필요합니다</source>
        <translation>This speed needs a window height of at least %1 pixels</translation>
    </message>
    <message>
        <source>음악 파일을 분석할 수 없습니다.
%1</source>
        <translation>Cannot analyze the music file.
%1</translation>
    </message>
    <message>
        <source>박자를 찾지 못했습니다. (%1)</source>
        <translation>Could not find the beat. (%1)</translation>
    </message>
    <message>
        <source>이 차트의 플레이어는 %1이라 두 번째 패드의 노트는 게임에서 쓰이지 않습니다.
플레이어를 DOUBLE로 바꿀까요?

예: DOUBLE로 바꾸고 노트를 놓습니다.
아니요: %1 그대로 노트를 놓습니다.</source>
        <translation>This chart&apos;s player is %1, so notes on the second pad are not used in the game.
Change the player to DOUBLE?

Yes: change to DOUBLE and place the note.
No: keep %1 and place the note.</translation>
    </message>
    <message>
        <source>체크 표시: 행 명령이 있는 행 (빨강), 커서가 있는 행 (파랑)</source>
        <translation>Check marks: rows with row commands (red), the cursor row (blue)</translation>
    </message>
    <message>
        <source>문서를 저장하시고 파일을 지정해주세요.
%1</source>
        <translation>Please save the document and specify the file.
%1</translation>
    </message>
</context>
<context>
    <name>stepwright::ChartChooserDlg</name>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>가져올 차트 선택</source>
        <translation>Choose Charts to Import</translation>
    </message>
    <message numerus="yes">
        <source>%1 파일에 차트가 %n개 있습니다.
가져올 차트를 고르십시오. 고른 차트마다 창이 열립니다.</source>
        <translation>
            <numerusform>%1 holds %n chart.
Choose the charts to import. Each chart chosen opens in a window of its own.</numerusform>
            <numerusform>%1 holds %n charts.
Choose the charts to import. Each chart chosen opens in a window of its own.</numerusform>
        </translation>
    </message>
    <message>
        <source>스텝 종류</source>
        <translation>Steps type</translation>
    </message>
    <message>
        <source>난이도</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>레벨</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>노트 수</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>stepwright::ChartInfoDlg</name>
    <message>
        <source>차트 정보</source>
        <translation>Chart Information</translation>
    </message>
    <message>
        <source>밀도 분포 (마디 수):</source>
        <translation>Density distribution (measures):</translation>
    </message>
    <message>
        <source>최고 밀도 구간으로 가기 (행 %1-%2)</source>
        <translation>Go to the densest stretch (rows %1-%2)</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>stepwright::ChartPrinting</name>
    <message>
        <source>인쇄</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>인쇄 미리 보기</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>인쇄 설정</source>
        <translation>Print Setup</translation>
    </message>
</context>
<context>
    <name>stepwright::CosDlg</name>
    <message>
        <source>변속편집</source>
        <translation>Edit Tempo Changes</translation>
    </message>
    <message>
        <source>|B150| 템포, |T8| 틱, |D500| 지연(ms), |E2| 지연(박)</source>
        <translation>|B150| tempo, |T8| tick count, |D500| delay (ms), |E2| delay (beats)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ctrl+Enter: 확인</source>
        <translation>Ctrl+Enter: OK</translation>
    </message>
    <message>
        <source>숫자만 있는 줄을 템포 명령으로 넣을까요?
%1 → %2</source>
        <translation>Enter the lines that hold only a number as tempo commands?
%1 → %2</translation>
    </message>
</context>
<context>
    <name>stepwright::DocumentTemplate</name>
    <message>
        <source>제목없음%1</source>
        <translation>Untitled%1</translation>
    </message>
    <message>
        <source>%1 파일이 이미 열려 있고, 저장하지 않은 변경이 있습니다.
열린 차트를 복구본으로 바꾸시겠습니까? 열린 차트의 변경은 없어집니다.</source>
        <translation>The file %1 is already open and has unsaved changes.
Replace the open chart with the recovery copy? The changes in the open chart will be lost.</translation>
    </message>
</context>
<context>
    <name>stepwright::FindTempoDlg</name>
    <message>
        <source>BPM 찾기</source>
        <translation>Find BPM</translation>
    </message>
    <message>
        <source>템포: %1 BPM
첫 박: %2 ms
신뢰도: %3

STARTTIME은 1/100초 단위라 %4(%5 ms)로 넣습니다 (첫 박과 %6 ms 차이).</source>
        <translation>Tempo: %1 BPM
First beat: %2 ms
Confidence: %3

STARTTIME is in hundredths of a second, so it is set to %4 (%5 ms), %6 ms off the first beat.</translation>
    </message>
    <message>
        <source>찾은 템포</source>
        <translation>tempo found</translation>
    </message>
    <message>
        <source>절반</source>
        <translation>half</translation>
    </message>
    <message>
        <source>두 배</source>
        <translation>double</translation>
    </message>
    <message>
        <source>템포 변화도 행 명령으로 넣기</source>
        <translation>Also add the tempo changes as row commands</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>템포 변화 %n곳을 찾았습니다. 위의 템포와 첫 박은 첫 구간의 것입니다.</source>
        <translation>
            <numerusform>Found %n tempo change. The tempo and first beat above are those of the first section.</numerusform>
            <numerusform>Found %n tempo changes. The tempo and first beat above are those of the first section.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1부터 %2 BPM (행 %3)</source>
        <translation>%2 BPM from %1 (row %3)</translation>
    </message>
    <message>
        <source>%1부터 %2 BPM (넣지 않음)</source>
        <translation>%2 BPM from %1 (not added)</translation>
    </message>
    <message numerus="yes">
        <source>차트의 행이 모자라 %n곳은 넣지 않습니다. 행을 늘린 뒤 다시 찾아주세요.</source>
        <translation>
            <numerusform>The chart has too few rows, so %n change is not added. Add rows and search again.</numerusform>
            <numerusform>The chart has too few rows, so %n changes are not added. Add rows and search again.</numerusform>
        </translation>
    </message>
    <message>
        <source>다른 박자 단위: %1 BPM (근접도 %2%)</source>
        <translation>Other beat level: %1 BPM (closeness %2%)</translation>
    </message>
    <message>
        <source>다른 박자 단위</source>
        <translation>other beat level</translation>
    </message>
</context>
<context>
    <name>stepwright::InsertRowsDlg</name>
    <message>
        <source>행</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>마디 (%1행)</source>
        <translation>Measures (%1 rows)</translation>
    </message>
    <message>
        <source>커서 앞</source>
        <translation>Before the cursor</translation>
    </message>
    <message>
        <source>커서 뒤</source>
        <translation>After the cursor</translation>
    </message>
    <message>
        <source>행 여러 개 삽입</source>
        <translation>Insert Rows</translation>
    </message>
    <message>
        <source>삽입</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>개수</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>입력값이 올바르지 않습니다.</source>
        <translation>Invalid input.</translation>
    </message>
</context>
<context>
    <name>stepwright::KeyboardShortcutsDlg</name>
    <message>
        <source>키보드 단축키</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>키</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>동작</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>stepwright::OverviewStrip</name>
    <message>
        <source>초당 노트 수. 누르거나 끌면 차트가 그곳으로 갑니다.</source>
        <translation>Notes per second. Click or drag to move the chart there.</translation>
    </message>
</context>
<context>
    <name>stepwright::PtnToPic</name>
    <message>
        <source>배속 : </source>
        <translation>Speed: </translation>
    </message>
    <message>
        <source>높이 : </source>
        <translation>Height: </translation>
    </message>
    <message>
        <source>그림파일 (*.png)</source>
        <translation>Picture files (*.png)</translation>
    </message>
</context>
<context>
    <name>stepwright::RecordSession</name>
    <message>
        <source>녹음 중: 노트 키를 누르면 노트가 놓입니다. Esc로 끝냅니다.</source>
        <translation>Recording: press the note keys to place notes. Esc stops.</translation>
    </message>
    <message numerus="yes">
        <source>녹음한 노트 %n개를 놓았습니다.</source>
        <translation>
            <numerusform>Placed %n recorded note.</numerusform>
            <numerusform>Placed %n recorded notes.</numerusform>
        </translation>
    </message>
    <message>
        <source>녹음한 노트가 없습니다.</source>
        <translation>No notes were recorded.</translation>
    </message>
</context>
<context>
    <name>stepwright::RecordSettingsDlg</name>
    <message>
        <source>녹음 설정</source>
        <translation>Recording Settings</translation>
    </message>
    <message>
        <source>모든 행에</source>
        <translation>On every row</translation>
    </message>
    <message>
        <source>두 행마다</source>
        <translation>On every second row</translation>
    </message>
    <message>
        <source>박자마다</source>
        <translation>On every beat</translation>
    </message>
    <message>
        <source>노트를 놓을 곳:</source>
        <translation>Place notes:</translation>
    </message>
    <message>
        <source>입력 지연:</source>
        <translation>Input latency:</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>이보다 짧게, 또는 반 박자보다 짧게 누른 키는 롱노트가 아닌 노트가 됩니다.</source>
        <translation>A key held shorter than this, or shorter than half a beat, makes a note, not a long note.</translation>
    </message>
    <message>
        <source>롱노트 최소 누름 시간:</source>
        <translation>Least hold for a long note:</translation>
    </message>
</context>
<context>
    <name>stepwright::RecoveryDlg</name>
    <message>
        <source>복구</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>저장하지 않은 채 끝난 채보의 복구본이 있습니다.
복구할 채보를 고르십시오.</source>
        <translation>There are recovery copies of charts that were not saved when the program ended.
Choose the charts to restore.</translation>
    </message>
    <message>
        <source>채보</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>복사한 시각</source>
        <translation>Copied at</translation>
    </message>
    <message>
        <source>복구(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>버리기(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message numerus="yes">
        <source>고른 복구본 %n개를 버리면 되살릴 수 없습니다. 버리시겠습니까?</source>
        <translation>
            <numerusform>Once discarded, the selected recovery copy cannot be brought back. Discard it?</numerusform>
            <numerusform>Once discarded, the %n selected recovery copies cannot be brought back. Discard them?</numerusform>
        </translation>
    </message>
    <message>
        <source>예(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>아니요(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>%1 (저장한 적 없는 채보)</source>
        <translation>%1 (never saved)</translation>
    </message>
</context>
<context>
    <name>stepwright::Rotation</name>
    <message>
        <source>스텝 회전</source>
        <translation>Rotate Steps</translation>
    </message>
    <message>
        <source>플레이어</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>가로 대칭</source>
        <translation>Mirror left/right</translation>
    </message>
    <message>
        <source>세로 대칭</source>
        <translation>Mirror up/down</translation>
    </message>
    <message>
        <source>+90도</source>
        <translation>+90°</translation>
    </message>
    <message>
        <source>-90도</source>
        <translation>-90°</translation>
    </message>
    <message>
        <source>180도 회전</source>
        <translation>Half turn (180°)</translation>
    </message>
</context>
<context>
    <name>stepwright::SongInfoBar</name>
    <message>
        <source>비우면 song.mp3</source>
        <translation>song.mp3 if empty</translation>
    </message>
    <message>
        <source>= %1 s</source>
        <translation>= %1 s</translation>
    </message>
    <message>
        <source>1/100초 단위</source>
        <translation>In hundredths of a second</translation>
    </message>
    <message>
        <source>1/100초 단위: %1 = %2 s</source>
        <translation>In hundredths of a second: %1 = %2 s</translation>
    </message>
</context>
<context>
    <name>stepwright::SpaceSetting</name>
    <message>
        <source>간격 설정</source>
        <translation>Set Spacing</translation>
    </message>
    <message>
        <source>간격설정(1이상)</source>
        <translation>Spacing (1 or more)</translation>
    </message>
    <message>
        <source>입력값이 올바르지 않습니다.</source>
        <translation>Invalid input.</translation>
    </message>
    <message>
        <source>선택한 행에서 노트가 있는 행과 다음 노트가 있는 행 사이에 둘 빈 행의 수입니다.
그 사이의 빈 행은 지우고 이 수만큼 다시 넣습니다.</source>
        <translation>The number of empty rows to put between one row with notes and the next in the selection.
The empty rows between them are removed and this many put in.</translation>
    </message>
</context>
<context>
    <name>stepwright::TestPlaySummaryDlg</name>
    <message>
        <source>테스트 플레이 결과</source>
        <translation>Test Play Results</translation>
    </message>
    <message>
        <source>최대 콤보</source>
        <translation>Max combo</translation>
    </message>
    <message>
        <source>맞힌 노트가 없어 타이밍을 잴 수 없습니다.</source>
        <translation>No note was hit, so the timing cannot be measured.</translation>
    </message>
    <message numerus="yes">
        <source>%1, 편차 %2 ms (%n개)</source>
        <translation>
            <numerusform>%1, deviation %2 ms (%n note)</numerusform>
            <numerusform>%1, deviation %2 ms (%n notes)</numerusform>
        </translation>
    </message>
    <message>
        <source>노트를 평균만큼 옮겨 곡에 맞춥니다. 되돌리기로 되돌릴 수 있습니다.</source>
        <translation>Shifts the notes by the mean offset to match the song. This can be undone.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>stepwright::TestPlayWindow</name>
    <message>
        <source>테스트 플레이</source>
        <translation>Test Play</translation>
    </message>
    <message>
        <source>테스트 플레이 - %1</source>
        <translation>Test Play - %1</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>오토플레이</source>
        <translation>Autoplay</translation>
    </message>
    <message>
        <source>F11 전체 화면 · Esc 끝내기</source>
        <translation>F11 full screen · Esc quit</translation>
    </message>
    <message>
        <source>카운트인</source>
        <translation>Count-in</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
</context>
</TS>
