{ Compiles an HTML Help project (.hhp) into a .chm with Free Pascal's chm
  library, the one chmcmd is built on. chmcmd itself writes each topic of the
  [MAP] as the page's absolute path on the build machine, and keeps one
  context number per page, so that HtmlHelp's HH_HELP_CONTEXT finds no page.
  This writes the map with the pages' names inside the file, any number of
  context numbers per page.

  Usage: chmbuild PROJECT.hhp OUTPUT.chm
  Reads from [OPTIONS] the title, the default topic, the contents and index
  files, full-text search, the language and the default window; [WINDOWS]
  defines windows as HTML Help Workshop writes them; [FILES] lists the pages, style
  sheets and pictures; [ALIAS] lines are NAME=page.htm and [MAP] lines are
  "#define NAME number". Exits with 1 and leaves OUTPUT alone when a file is
  missing or a context names no listed page. }
program chmbuild;

{$mode objfpc}{$H+}

uses cwstring, Classes, SysUtils, IniFiles, contnrs, chmwriter, chmsitemap, chmtypes;

type
  TBuild = class
  public
    Dir: String;
    Index: TChmSiteMap;
    TocStream, IndexStream: TMemoryStream;
    function GetData(const DataName: String; out PathInChm: String; out FileName: String;
      var Stream: TStream): Boolean;
    procedure LastFile(Sender: TObject);
  end;

function TBuild.GetData(const DataName: String; out PathInChm: String; out FileName: String;
  var Stream: TStream): Boolean;
begin
  TMemoryStream(Stream).LoadFromFile(Dir + DataName);
  FileName := ExtractFileName(DataName);
  PathInChm := '/' + ExtractFilePath(DataName);
  Result := False;
end;

// The contents and the index go in after the pages, the index also in the
// binary form that the viewer's Index tab reads.
procedure TBuild.LastFile(Sender: TObject);
var
  Writer: TChmWriter;
begin
  Writer := TChmWriter(Sender);
  IndexStream.Position := 0;
  Writer.AppendIndex(IndexStream);
  Writer.AppendBinaryIndexFromSiteMap(Index, False);
  TocStream.Position := 0;
  Writer.AppendTOC(TocStream);
end;

procedure Fail(const Message: String);
begin
  WriteLn(StdErr, 'chmbuild: ', Message);
  Halt(1);
end;

function LoadSiteMap(const Path: String; Kind: TSiteMapType; Stream: TMemoryStream): TChmSiteMap;
begin
  if not FileExists(Path) then Fail('missing ' + Path);
  Stream.LoadFromFile(Path);
  Stream.Position := 0;
  Result := TChmSiteMap.Create(Kind);
  Result.LoadFromStream(Stream);
end;

function Option(Ini: TMemIniFile; const Key: String): String;
begin
  Result := Trim(Ini.ReadString('OPTIONS', Key, ''));
end;

function LoadWindows(Ini: TMemIniFile): TObjectList;
var
  Lines: TStringList;
  I: Integer;
begin
  Result := TObjectList.Create(True);
  Lines := TStringList.Create;
  Ini.ReadSectionValues('WINDOWS', Lines);
  for I := 0 to Lines.Count - 1 do
    if Trim(Lines[I]) <> '' then Result.Add(TCHMWindow.Create(Lines[I]));
  Lines.Free;
end;

procedure AddContexts(Writer: TChmWriter; Ini: TMemIniFile; Files: TStrings);
var
  Aliases, Map: TStringList;
  Line, Name, Page: String;
  I, Space, Number: Integer;
begin
  Aliases := TStringList.Create;
  Map := TStringList.Create;
  Ini.ReadSectionValues('ALIAS', Aliases);
  Ini.ReadSectionValues('MAP', Map);
  for I := 0 to Map.Count - 1 do
  begin
    Line := Trim(Map[I]);
    if not SameText(Copy(Line, 1, 7), '#define') then Continue;
    Line := Trim(Copy(Line, 8, Length(Line)));
    Space := Pos(' ', Line);
    Name := Copy(Line, 1, Space - 1);
    if (Space = 0) or not TryStrToInt(Trim(Copy(Line, Space + 1, Length(Line))), Number) then
      Fail('bad map line: ' + Map[I]);
    Page := Trim(Aliases.Values[Name]);
    if (Page = '') or (Files.IndexOf(Page) < 0) then Fail('context ' + Name + ' names no listed page');
    Writer.AddContext(Number, Page);
  end;
  Map.Free;
  Aliases.Free;
end;

var
  Ini: TMemIniFile;
  Files: TStringList;
  Build: TBuild;
  Output: TFileStream;
  Writer: TChmWriter;
  I: Integer;
begin
  if ParamCount <> 2 then Fail('usage: chmbuild PROJECT.hhp OUTPUT.chm');
  if not FileExists(ParamStr(1)) then Fail('missing ' + ParamStr(1));
  Ini := TMemIniFile.Create(ParamStr(1));
  Build := TBuild.Create;
  Build.Dir := ExtractFilePath(ExpandFileName(ParamStr(1)));
  Files := TStringList.Create;
  Ini.ReadSectionValues('FILES', Files);
  for I := Files.Count - 1 downto 0 do
    if Trim(Files[I]) = '' then Files.Delete(I);
  for I := 0 to Files.Count - 1 do
  begin
    Files[I] := StringReplace(Trim(Files[I]), '\', '/', [rfReplaceAll]);
    if not FileExists(Build.Dir + Files[I]) then Fail('missing ' + Files[I]);
  end;
  Build.TocStream := TMemoryStream.Create;
  Build.IndexStream := TMemoryStream.Create;

  Output := TFileStream.Create(ParamStr(2) + '.part', fmCreate);
  Writer := TChmWriter.Create(Output, False);
  Writer.OnGetFileData := @Build.GetData;
  Writer.OnLastFile := @Build.LastFile;
  Writer.FilesToCompress.AddStrings(Files);
  Writer.Title := Option(Ini, 'Title');
  Writer.DefaultPage := Option(Ini, 'Default topic');
  Writer.FullTextSearch := SameText(Option(Ini, 'Full-text search'), 'Yes');
  Writer.HasBinaryTOC := False;
  Writer.HasBinaryIndex := True;
  Writer.TocName := Option(Ini, 'Contents file');
  Writer.IndexName := Option(Ini, 'Index file');
  Writer.TocSitemap := LoadSiteMap(Build.Dir + Writer.TocName, stTOC, Build.TocStream);
  Build.Index := LoadSiteMap(Build.Dir + Writer.IndexName, stIndex, Build.IndexStream);
  Writer.Windows := LoadWindows(Ini);
  Writer.DefaultWindow := Option(Ini, 'Default Window');
  Writer.LocaleID := StrToIntDef('$' + Copy(Option(Ini, 'Language'), 3, 4), $0409);
  AddContexts(Writer, Ini, Files);
  Writer.Execute;
  Writer.Free;
  Output.Free;
  DeleteFile(ParamStr(2));
  if not RenameFile(ParamStr(2) + '.part', ParamStr(2)) then Fail('cannot write ' + ParamStr(2));
end.
