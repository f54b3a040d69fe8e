/*
 * Checks lists held in memory and the cache of XML files from which the program opens its
 * reference lists. The first group fills a DataSetMemoria by hand and tests filters, cursor,
 * lookup rows, the Qt model and a round trip through a file. The second group starts TdmXML on a
 * temporary folder: each start compares the cached files with the database's table versions,
 * rewrites the stale ones and reports their names in ArquivosAtualizados. Its tests therefore run
 * as sequences of starts, with a change to the database, the folder, the district or the program
 * version in between. Folder and message log belong to the fixture, so what one start leaves on
 * disk is what the next one finds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/DataSetMemoria.h"
#include "framework/dmXML.h"

namespace {

// ---------------------------------------------------------------- lists in memory

// Ids of the rows a list shows, in order.
QList<int> Ids(DataSetMemoria& dados) {
    // Walks the list with its own cursor, so it sees just the rows the current filter lets
    // through, and it leaves the cursor at the end. A test that needs a current row afterwards
    // must position again.
    QList<int> ids;
    for (dados.First(); !dados.Eof(); dados.Next())
        ids.append(dados.FieldByName(u"intId").AsInteger());
    return ids;
}

// Four rows chosen so that each kind of filter can go wrong visibly: row 2 has no intTipo, row 3
// has no dtaData, and row 4 starts with a lower-case "ana" where row 1 has "Ana". Changing a value
// here shifts the expected ids of several tests.
class ListaMemoria : public ::testing::Test {
  protected:
    void SetUp() override {
        // The order of the columns matters: the function filter reads intId as column 0, and the
        // lookup test expects this order in its rows.
        dados.DefinirColunas({{QStringLiteral("intId"), TipoCampo::Inteiro},
                              {QStringLiteral("strNome"), TipoCampo::Texto},
                              {QStringLiteral("bolAtivo"), TipoCampo::Texto},
                              {QStringLiteral("intTipo"), TipoCampo::Inteiro},
                              {QStringLiteral("dtaData"), TipoCampo::Data}});
        dados.AdicionarLinha(
            {1, QStringLiteral("Ana Maria"), QStringLiteral("S"), 1, QDate(2024, 1, 10)});
        dados.AdicionarLinha(
            {2, QStringLiteral("Bruno"), QStringLiteral("N"), QVariant(), QDate(2024, 2, 20)});
        dados.AdicionarLinha({3, QStringLiteral("Carla"), QStringLiteral("S"), 2, QVariant()});
        dados.AdicionarLinha(
            {4, QStringLiteral("anabela"), QStringLiteral("S"), 1, QDate(2023, 12, 31)});
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a list that
        // did not open.
        ASSERT_TRUE(dados.Open());
    }

    DataSetMemoria dados{QStringLiteral("cdsTeste")};
};

// Each filter is paired with the ids that must remain. Texts compare with case: LIKE '%an%' keeps
// just "anabela", because "Ana Maria" has a capital A. A trailing * matches a prefix, so in the
// case with 'Ana*' row 1 passes by its name, row 3 by intTipo 2, and row 4 fails both. Column
// names and keywords ignore case, as INTID and IN show.
TEST_F(ListaMemoria, Filtros) {
    const struct {
        const char* filtro;
        QList<int> ids;
    } casos[] = {
        {"", {1, 2, 3, 4}},
        {"bolAtivo='S'", {1, 3, 4}},
        {"intTipo = 1 or intTipo is null", {1, 2, 4}},
        {"intTipo is not null", {1, 3, 4}},
        {"INTID=2", {2}},
        {"intId IN (1, 3)", {1, 3}},
        {"intId not in (1, 3)", {2, 4}},
        {"intId > 1 AND intId <= 3", {2, 3}},
        {"NOT (bolAtivo = 'S')", {2}},
        {"intId <> 2 and (intTipo = 2 or strNome = 'Ana*')", {1, 3}},
        {"strNome LIKE '%an%'", {4}},
        {"strNome = 'ana maria'", {}},
        {"intTipo <> 1", {3}},  // NULL passes no comparison
        {"dtaData >= '01/01/2024'", {1, 2}},
    };
    // The last case proves that dates compare as dates: as text "31/12/2023" would be greater than
    // "01/01/2024" and row 4 would slip in. Row 3 drops out because its date is null.
    for (const auto& caso : casos) {
        // From the second case on the list is already filtered, so the loop also covers replacing
        // the condition of an active filter.
        dados.SetFilter(QString::fromLatin1(caso.filtro));
        dados.SetFiltered(true);
        EXPECT_EQ(Ids(dados), caso.ids) << caso.filtro;
    }
    // Switching the filter off must bring back the four rows although the last condition is still
    // set.
    dados.SetFiltered(false);
    EXPECT_EQ(Ids(dados), (QList<int>{1, 2, 3, 4}));
}

// Errors surface at two moments: a condition that cannot be parsed is refused by SetFilter itself,
// while an unknown column is noticed when the filter is switched on.
TEST_F(ListaMemoria, FiltroQueNaoSeLeRecusado) {
    for (const char* filtro :
         {"intId =", "intId == 1", "(intId = 1", "intId = 'aberto", "intId in ()", "intId is 1"})
        EXPECT_THROW(dados.SetFilter(QString::fromLatin1(filtro)), ErroDataSetMemoria) << filtro;
    // Must not throw here; an exception would escape and fail the test. The condition is well
    // formed, and just its column does not exist.
    dados.SetFilter(QStringLiteral("intInexistente = 1"));
    EXPECT_THROW(dados.SetFiltered(true), ErroDataSetMemoria);
}

TEST_F(ListaMemoria, CursorLocateEFiltroPorFuncao) {
    int rolagens = 0;
    dados.AfterScroll = [&rolagens](DataSetMemoria&) { ++rolagens; };
    EXPECT_EQ(dados.RecordCount(), 4);
    dados.Last();
    EXPECT_EQ(dados.RecNo(), 4);
    // Moving on from the last row is what sets Eof; standing on row 4 is not yet the end.
    dados.Next();
    EXPECT_TRUE(dados.Eof());
    // The third argument makes the search ignore case, so "CARLA" finds "Carla". The same search
    // without it, a few lines below, must fail.
    EXPECT_TRUE(dados.Locate(u"strNome", QStringLiteral("CARLA"), true));
    EXPECT_EQ(dados.FieldByName(u"intId").AsInteger(), 3);
    EXPECT_TRUE(dados.FieldByName(u"dtaData").IsNull());
    EXPECT_FALSE(dados.Locate(u"strNome", QStringLiteral("CARLA")));
    // A failed Locate leaves the cursor where it was, on Carla's row, so a caller can go on using
    // the current record.
    EXPECT_EQ(dados.RecNo(), 3);
    EXPECT_TRUE(dados.Locate(u"intId", 2));
    EXPECT_EQ(dados.FieldByName(u"dtaData").AsString(), QStringLiteral("20/02/2024"));
    // Last and the two successful Locate calls account for three moves. The lower bound leaves
    // open whether Next at the end or a failed search also counts as one.
    EXPECT_GE(rolagens, 3);
    EXPECT_THROW(dados.FieldByName(u"strNenhum"), ErroDataSetMemoria);

    // A filter by function receives a row number rather than a positioned cursor, so it reads the
    // value through ValorBruto; column 0 is intId. No condition text is set in this test, and the
    // even ids 2 and 4 remain.
    dados.OnFilterRecord = [](const DataSetMemoria& lista, int linha) {
        return lista.ValorBruto(linha, 0).toInt() % 2 == 0;
    };
    dados.SetFiltered(true);
    EXPECT_EQ(Ids(dados), (QList<int>{2, 4}));
}

// ParaLookup passes on the filtered rows with every value turned into text: dates as
// day/month/year and null as an empty string, as Carla's missing date shows. Bruno is inactive and
// must not appear.
TEST_F(ListaMemoria, LinhasParaALista) {
    dados.SetFilter(QStringLiteral("bolAtivo = 'S'"));
    dados.SetFiltered(true);
    const TabelaLookup tabela = dados.ParaLookup();
    EXPECT_EQ(tabela.Colunas, (QStringList{"intId", "strNome", "bolAtivo", "intTipo", "dtaData"}));
    ASSERT_EQ(tabela.Linhas.size(), 3);
    EXPECT_EQ(tabela.Linhas[0], (QStringList{"1", "Ana Maria", "S", "1", "10/01/2024"}));
    EXPECT_EQ(tabela.Linhas[1], (QStringList{"3", "Carla", "S", "2", ""}));

    // Declared before the combo, so the combo is destroyed first. In the other order the parent
    // window would delete a child that lives on the stack.
    QWidget janela;
    TwwDBLookupCombo lista(&janela, QStringLiteral("intId"));
    // Written in lower case on purpose of the check: the key column is called intId in the rows,
    // and the lookup must find it regardless of case.
    lista.LookupField = QStringLiteral("intid");
    lista.Selected = {QStringLiteral("strNome\t30\tNome")};
    lista.DefinirLinhas(tabela);
    lista.SetLookupValue(QStringLiteral("3"));
    EXPECT_EQ(lista.DisplayValue(), QStringLiteral("Carla"));

    DataSetMemoriaModel modelo;
    // Two columns but one title: the second header has to fall back to the column's own name.
    modelo.DefinirDataSet(&dados, {QStringLiteral("strNome"), QStringLiteral("dtaData")},
                          {QStringLiteral("Nome")});
    EXPECT_EQ(modelo.rowCount(), 3);
    EXPECT_EQ(modelo.columnCount(), 2);
    // Model rows count the filtered list: ids 1, 3 and 4 are left, so index 2 is "anabela" and not
    // Carla, who is third in the unfiltered list.
    EXPECT_EQ(modelo.data(modelo.index(2, 0)).toString(), QStringLiteral("anabela"));
    EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("dtaData"));
    // The model is not told anything here; its row count must follow the list when the filter goes
    // off.
    dados.SetFiltered(false);
    EXPECT_EQ(modelo.rowCount(), 4);
}

// Saves a list and opens it through a second object that knows nothing but the path, so columns,
// types and nulls must all come out of the file.
TEST(ArquivoLista, GravaELeColunasTiposENulos) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("Lista.xml"));
    DataSetMemoria original(QStringLiteral("cdsOriginal"));
    original.DefinirColunas({{QStringLiteral("intId"), TipoCampo::Inteiro},
                             {QStringLiteral("strTexto"), TipoCampo::Texto},
                             {QStringLiteral("numValor"), TipoCampo::Decimal},
                             {QStringLiteral("dtaDia"), TipoCampo::Data},
                             {QStringLiteral("dtaMomento"), TipoCampo::DataHora},
                             {QStringLiteral("bolLigado"), TipoCampo::Logico}});
    // Characters that XML tends to alter: a reader turns an unescaped CR LF into a plain LF, and &
    // and < break the markup if written raw. The text comes back equal just when the writer
    // escapes them.
    const QString texto = QStringLiteral("Linha um\r\nLinha\tdois & <três> \"aspas\" 'ç' ã");
    // The integer lies above 2 to the power 53 and is odd, so a passage through a double would
    // change it; it does not fit 32 bits either. The 123 milliseconds check that the time is not
    // cut to whole seconds.
    original.AdicionarLinha({QVariant(qlonglong(12345678901234567)), texto, 1234.56,
                             QDate(2024, 2, 29),
                             QDateTime(QDate(2024, 3, 1), QTime(17, 59, 58, 123)), true});
    original.AdicionarLinha(
        {2, QStringLiteral("controle\x01 fora"), QVariant(), QVariant(), QVariant(), false});
    original.SalvarArquivo(caminho);

    // No DefinirColunas on this object: Open has to take the six columns and their types from the
    // file.
    DataSetMemoria lida(QStringLiteral("cdsLida"), caminho);
    ASSERT_TRUE(lida.Open());
    ASSERT_EQ(lida.Colunas().size(), 6);
    EXPECT_EQ(lida.Colunas()[0].Tipo, TipoCampo::Inteiro);
    EXPECT_EQ(lida.Colunas()[2].Tipo, TipoCampo::Decimal);
    EXPECT_EQ(lida.Colunas()[4].Tipo, TipoCampo::DataHora);
    EXPECT_EQ(lida.Colunas()[5].Nome, QStringLiteral("bolLigado"));
    ASSERT_EQ(lida.RecordCount(), 2);
    EXPECT_EQ(lida.FieldByName(u"intId").AsLargeInt(), 12345678901234567);
    EXPECT_EQ(lida.FieldByName(u"strTexto").AsString(), texto);
    // AsString writes decimals with a comma and without a thousands separator: 1234.56 becomes
    // "1234,56".
    EXPECT_EQ(lida.FieldByName(u"numValor").AsString(), QStringLiteral("1234,56"));
    EXPECT_EQ(lida.FieldByName(u"dtaDia").AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(lida.FieldByName(u"dtaMomento").AsDateTime(),
              QDateTime(QDate(2024, 3, 1), QTime(17, 59, 58, 123)));
    EXPECT_EQ(lida.FieldByName(u"bolLigado").AsString(), QStringLiteral("True"));
    lida.Next();
    // XML cannot carry the control character; the rest of the text stays.
    EXPECT_EQ(lida.FieldByName(u"strTexto").AsString(), QStringLiteral("controle fora"));
    for (const char* nulo : {"numValor", "dtaDia", "dtaMomento"})
        EXPECT_TRUE(lida.FieldByName(QString::fromLatin1(nulo)).IsNull()) << nulo;
    EXPECT_FALSE(lida.FieldByName(u"bolLigado").AsBoolean());

    // Well-formed XML with a foreign root element must be refused with the list's own exception
    // rather than open as an empty list.
    QFile estranho(pasta.filePath(QStringLiteral("Outro.xml")));
    ASSERT_TRUE(estranho.open(QIODevice::WriteOnly));
    estranho.write("<?xml version=\"1.0\"?><outra/>");
    // Closing flushes the buffered bytes to disk; Open reads the file by its name and needs them
    // there.
    estranho.close();
    DataSetMemoria invalida(QStringLiteral("cdsInvalida"), estranho.fileName());
    EXPECT_THROW(invalida.Open(), ErroDataSetMemoria);
}

// ---------------------------------------------------------------- the cache

const QStringList kArquivos = {"UF.xml",
                               "TipoPeticao.xml",
                               "TipoAudiencia.xml",
                               "Nacionalidade.xml",
                               "Profissao.xml",
                               "EstadoCivil.xml",
                               "GrauInstrucao.xml",
                               "Municipio.xml",
                               "TermoOrigem.xml",
                               "Vara.xml",
                               "TipoDocumento.xml",
                               "Comarca.xml",
                               "OficialJustica.xml",
                               "Cartorio.xml",
                               "Escrivao.xml",
                               "Entrancia.xml",
                               "TipoEvento.xml",
                               "Competencia.xml",
                               "Competencia2.xml",
                               "AssuntoCNJ.xml",
                               "AssuntoCNJ2.xml",
                               "CompetenciaClasse.xml",
                               "Qualificacao.xml",
                               "Natureza.xml",
                               "AudienciaSituacao.xml",
                               "TipoMovimentoCNJ.xml",
                               "ProcessoStatus.xml",
                               "CMJOrigemSolicitacao.xml"};

// The list of fixed rows is written at every start; any other file written
// means its table was judged changed.
const QString kSempreGerado = QStringLiteral("CMJOrigemSolicitacao.xml");

// Names of the files a start rewrote because of their tables. An empty set means the cache was
// found current. As a set it ignores the order in which the files were written.
QSet<QString> Reconstruidos(const TdmXML& dm) {
    QSet<QString> arquivos(dm.ArquivosAtualizados.cbegin(), dm.ArquivosAtualizados.cend());
    arquivos.remove(kSempreGerado);
    return arquivos;
}

// Lets two lists of file names be compared without regard to order; a repeated name would go
// unnoticed.
QSet<QString> Conjunto(const QStringList& lista) {
    return QSet<QString>(lista.cbegin(), lista.cend());
}

// Stays on the administrator's session: the cache files' machinery over the
// reference tables; PerfilDeUsuarioLeTodasAsListas reads them as a profile.
class CacheXML : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A failed ASSERT inside the base SetUp returns from that function alone, so it has to be
        // checked before the session is relied on.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(temporaria.isValid());
        // Several levels below the temporary folder and not created here, so that the first start
        // has to create the whole path. The variable must be set before the first Iniciar, which
        // finds the cache through it.
        pasta = temporaria.filePath(QStringLiteral("cache/lumorapg/xml"));
        qputenv("LUMORAPG_CACHE_DIR", pasta.toUtf8());
    }

    void TearDown() override {
        // The environment belongs to the whole process; left set, it would point later tests at a
        // folder that is being removed.
        qunsetenv("LUMORAPG_CACHE_DIR");
        AmbienteFormularios::TearDown();
    }

    // One start of the program. The cache is brought up to date inside the constructor, so callers
    // can check ArquivosAtualizados at once, and a caller that drops the result still leaves the
    // files behind. The defaults are the district and version most tests share; passing others
    // simulates a move or an upgrade.
    std::unique_ptr<TdmXML> Iniciar(int comarca = 2101,
                                    const QString& versao = QStringLiteral("3.0.0")) {
        auto dm = std::make_unique<TdmXML>(nullptr, sessao->Conexao, comarca, versao);
        // Counts the requests to end the program instead of ending it, which would take the test
        // process down. It is set after construction, so the counter covers what happens from then
        // on.
        dm->EncerrarPrograma = [this] { ++encerramentos; };
        return dm;
    }

    QString Arquivo(const QString& nome) const { return QDir(pasta).filePath(nome); }
    QVariant Ini(const QString& chave) const {
        return QSettings(Arquivo(QStringLiteral("cache.ini")), QSettings::IniFormat).value(chave);
    }
    // Reads the table's version over the administrator's connection, apart from the one TdmXML
    // uses. The table must have its row in tblVersaoTabela, since the result is read without
    // checking for one.
    QDateTime Versao(const QString& tabela) {
        Query consulta(
            Admin(),
            QStringLiteral(
                "select dtaUltimaAtualizacao from tblVersaoTabela where strNomeTabela = :nome"));
        consulta.ParamByName("nome") = tabela;
        consulta.Open();
        return consulta.FieldByName("dtaUltimaAtualizacao").AsDateTime();
    }

    QTemporaryDir temporaria;
    QString pasta;
    int encerramentos = 0;
};

TEST_F(CacheXML, PrimeiroInicioCriaAPastaETodosOsArquivos) {
    // Guards the premise: with a folder left from elsewhere the test would not show a first start.
    ASSERT_FALSE(QFileInfo::exists(pasta));
    auto dm = Iniciar();
    EXPECT_EQ(dmXML(), dm.get());
    EXPECT_TRUE(dm->AtualizarTudo);
    EXPECT_EQ(Conjunto(dm->ArquivosAtualizados), Conjunto(kArquivos));
    // Building the files must not leave a transaction open on the session's connection, which the
    // rest of the program goes on using.
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);

    EXPECT_EQ(Ini(QStringLiteral("XML/VersaoApp")).toString(), QStringLiteral("3.0.0"));
    EXPECT_EQ(Ini(QStringLiteral("XML/comarca")).toInt(), 2101);
    for (const QString& nome : kArquivos) {
        EXPECT_TRUE(QFileInfo::exists(Arquivo(nome))) << nome.toStdString();
        // The digest kept in cache.ini must be that of the finished file, since a difference
        // between the two is how a later Open recognises an altered file.
        EXPECT_EQ(Ini(QStringLiteral("XML/") + nome).toString(),
                  TdmXML::DigestoArquivo(Arquivo(nome)))
            << nome.toStdString();
        EXPECT_EQ(TdmXML::DigestoArquivo(Arquivo(nome)).size(), 32);
    }
    // The start does not write Juiz.xml, yet cdsXMLJuiz must open at the end of this test, as an
    // empty list and without a message.
    EXPECT_FALSE(QFileInfo::exists(Arquivo(QStringLiteral("Juiz.xml"))));

    // A file carries the server's version of its table as its time.
    EXPECT_EQ(QFileInfo(Arquivo(QStringLiteral("Nacionalidade.xml"))).lastModified(),
              Versao(QStringLiteral("tblNacionalidade")));

    // The lists open from their files, with their columns and types.
    ASSERT_TRUE(dm->cdsXMLUF.Open());
    EXPECT_TRUE(dm->cdsXMLUF.Locate(u"strSigla", QStringLiteral("SV")));
    EXPECT_EQ(dm->cdsXMLUF.FieldByName(u"intUFId").DataType(), TipoCampo::Inteiro);
    EXPECT_EQ(dm->cdsXMLUF.FieldByName(u"intUFId").AsInteger(), 10);
    EXPECT_EQ(dm->cdsXMLUF.FieldByName(u"strUF").AsString(), QStringLiteral("SERRAVELA"));
    ASSERT_TRUE(dm->cdsXMLTipoDocumento.Open());
    EXPECT_TRUE(dm->cdsXMLTipoDocumento.Locate(u"intTipoDocumentoId", 2));
    EXPECT_EQ(dm->cdsXMLTipoDocumento.FieldByName(u"strSiglaDocumento").AsString(),
              QStringLiteral("CNPJ"));
    ASSERT_TRUE(dm->cdsXMLCompetenciaClasse.Open());
    EXPECT_TRUE(dm->cdsXMLCompetenciaClasse.Locate(u"intClasseCNJId", 7));
    EXPECT_EQ(dm->cdsXMLCompetenciaClasse.FieldByName(u"intNivel").AsInteger(), 1);
    EXPECT_EQ(dm->cdsXMLCompetenciaClasse.FieldByName(u"ParentNode").AsString(),
              QStringLiteral("PROCESSO CÍVEL E DO TRABALHO"));
    EXPECT_EQ(dm->cdsXMLCompetenciaClasse.FieldByName(u"intCompetenciaId").AsInteger(), 1);
    ASSERT_TRUE(dm->cdsXMLCompetencia2.Open());
    EXPECT_TRUE(dm->cdsXMLCompetencia2.Locate(u"intClasseCNJId", 283));
    // Caminho joins the names on the way down to the class with " / ".
    EXPECT_EQ(dm->cdsXMLCompetencia2.FieldByName(u"Caminho").AsString(),
              QStringLiteral("Processo Criminal / Ação Penal - Procedimento Ordinário"));
    ASSERT_TRUE(dm->cdsXMLOrigemSolicitacao.Open());
    EXPECT_EQ(dm->cdsXMLOrigemSolicitacao.RecordCount(), 3);
    ASSERT_TRUE(dm->cdsXMLJuiz.Open());
    EXPECT_TRUE(dm->cdsXMLJuiz.IsEmpty());
    EXPECT_EQ(encerramentos, 0);
    EXPECT_TRUE(mensagens.registros.isEmpty());
}

TEST_F(CacheXML, SegundoInicioSemMudancasNaoReconstroiNada) {
    // The returned object is destroyed at once; what matters is the cache it leaves on disk.
    Iniciar();
    QHash<QString, QDateTime> horarios;
    for (const QString& nome : kArquivos)
        horarios.insert(nome, QFileInfo(Arquivo(nome)).lastModified());

    auto dm = Iniciar();
    EXPECT_FALSE(dm->AtualizarTudo);
    EXPECT_TRUE(Reconstruidos(*dm).isEmpty()) << dm->ArquivosAtualizados.join(u' ').toStdString();
    for (const QString& nome : kArquivos) {
        // The fixed rows are written at each start, so this file's time may move without any table
        // having changed.
        if (nome == kSempreGerado) continue;
        EXPECT_EQ(QFileInfo(Arquivo(nome)).lastModified(), horarios.value(nome))
            << nome.toStdString();
    }
}

// Updates, inserts, deletes and a truncate must all count as changes, and each must reach every
// file whose rows draw on the table, including through joins.
TEST_F(CacheXML, MudancaNumaTabelaReconstroiSoOsArquivosDela) {
    Iniciar();
    const struct {
        const char* instrucao;
        QStringList arquivos;
    } casos[] = {
        {"update tblNacionalidade set strNacionalidade = 'BRASILEIRA NATA' where intNacionalidadeId = 1",
         {"Nacionalidade.xml"}},
        {"insert into tblProfissao (intProfissaoId, strProfissao) values (9001, 'OLEIRO')",
         {"Profissao.xml"}},
        {"update tblVara set strVara = '1ª Vara Cível e de Família' where intVaraId = 1",
         {"Vara.xml"}},
        {"delete from tblVaraCartorio where intVaraCartorioId = 2", {"Cartorio.xml"}},
        {"truncate tblEntrancia", {"Entrancia.xml"}},
        // The states are part of the municipality lists.
        {"insert into tblUF (intUFId, strUF, strSigla) values (9001, 'MONTE CLARO', 'MC')",
         {"UF.xml", "Municipio.xml", "TermoOrigem.xml", "Vara.xml", "Comarca.xml"}},
        // Classes and their competences are part of the competence lists.
        {"update tblClasseCNJ set strSigla = 'PCC' where intClasseCNJId = 7",
         {"Competencia.xml", "Competencia2.xml", "AssuntoCNJ2.xml", "CompetenciaClasse.xml"}},
        {"delete from tblCompetenciaClasseCNJ where intClasseCNJId = 283",
         {"Competencia.xml", "Competencia2.xml", "AssuntoCNJ2.xml", "CompetenciaClasse.xml"}},
    };
    // The changes add up in the database, but each start absorbs the one before it, so the next
    // case sees its own change alone. Without a start per case the expected sets would run
    // together.
    for (const auto& caso : casos) {
        ExecutarAdmin(QString::fromUtf8(caso.instrucao));
        auto dm = Iniciar();
        EXPECT_EQ(Reconstruidos(*dm), Conjunto(caso.arquivos)) << caso.instrucao;
    }

    // With nothing changed since the last case, this start must find the cache current, and the
    // lists must show the new contents. The truncated table yields a file that opens with no rows.
    auto dm = Iniciar();
    EXPECT_TRUE(Reconstruidos(*dm).isEmpty());
    ASSERT_TRUE(dm->cdsXMLNacionalidade.Open());
    EXPECT_TRUE(
        dm->cdsXMLNacionalidade.Locate(u"strNacionalidade", QStringLiteral("BRASILEIRA NATA")));
    ASSERT_TRUE(dm->cdsXMLEntrancia.Open());
    EXPECT_TRUE(dm->cdsXMLEntrancia.IsEmpty());
}

TEST_F(CacheXML, TabelaSemLinhaNaTabelaDeVersoesContaComoMudada) {
    Iniciar();
    ExecutarAdmin(
        QStringLiteral("delete from tblVersaoTabela where strNomeTabela = 'tblProfissao'"));
    // Reconstruidos returns its own set, so the temporary TdmXML may go away at the end of the
    // statement.
    EXPECT_EQ(Reconstruidos(*Iniciar()), Conjunto({"Profissao.xml"}));
    // Still no row: still rebuilt, never judged by another table's row.
    EXPECT_EQ(Reconstruidos(*Iniciar()), Conjunto({"Profissao.xml"}));

    // With no versions at all, no file can be judged current and the full set is written.
    ExecutarAdmin(QStringLiteral("delete from tblVersaoTabela"));
    auto dm = Iniciar();
    EXPECT_EQ(Conjunto(dm->ArquivosAtualizados), Conjunto(kArquivos));
}

// The file is altered after the second start has accepted the cache, so it is Open, not the start,
// that must notice.
TEST_F(CacheXML, ArquivoAlteradoEhApagadoEOProgramaTermina) {
    Iniciar();
    auto dm = Iniciar();
    QFile arquivo(Arquivo(QStringLiteral("UF.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QByteArray conteudo = arquivo.readAll();
    arquivo.close();
    const qsizetype posicao = conteudo.indexOf("SERRAVELA");
    ASSERT_GE(posicao, 0);
    // Offset 8 is the last letter of the nine in "SERRAVELA", giving "SERRAVELB". The file keeps
    // its length and stays valid XML, so neither size nor parsing gives the change away.
    conteudo[posicao + 8] = 'B';  // one character
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(conteudo);
    arquivo.close();

    // Open reports the altered file by returning false after the message, and the list stays
    // closed.
    EXPECT_FALSE(dm->cdsXMLUF.Open());
    EXPECT_FALSE(dm->cdsXMLUF.Active());
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(
        mensagens.registros[0].texto,
        QStringLiteral(
            "Foi detectada uma alteração no arquivo de cache (UF.xml) do LumoraPG, não sendo seguro "
            "usá-lo dessa forma.\rO aplicativo será reiniciado."));
    EXPECT_FALSE(QFileInfo::exists(Arquivo(QStringLiteral("UF.xml"))));
    EXPECT_EQ(encerramentos, 1);

    // Other lists still open; the next start writes the file again.
    EXPECT_TRUE(dm->cdsXMLProfissao.Open());
    // A fresh start finds UF.xml missing and writes that file alone. The counter still at 1 shows
    // that the new file opens without another alarm.
    auto seguinte = Iniciar();
    EXPECT_EQ(Reconstruidos(*seguinte), Conjunto({"UF.xml"}));
    EXPECT_TRUE(seguinte->cdsXMLUF.Open());
    EXPECT_EQ(encerramentos, 1);
}

TEST_F(CacheXML, OutroDistritoReconstroiTudo) {
    Iniciar();
    auto dm = Iniciar(2102);
    EXPECT_TRUE(dm->AtualizarTudo);
    EXPECT_EQ(Conjunto(dm->ArquivosAtualizados), Conjunto(kArquivos));
    EXPECT_EQ(Ini(QStringLiteral("XML/comarca")).toInt(), 2102);
    // Once the new district is recorded, a further start with it rebuilds nothing.
    EXPECT_TRUE(Reconstruidos(*Iniciar(2102)).isEmpty());
}

TEST_F(CacheXML, VersaoNovaEsvaziaOCacheComparandoAsPartesComoNumeros) {
    Iniciar(2101, QStringLiteral("3.9.12"));
    // A file the cache does not know: its disappearance shows that the folder was emptied, not
    // just that the known files were overwritten.
    QFile intruso(Arquivo(QStringLiteral("intruso.txt")));
    ASSERT_TRUE(intruso.open(QIODevice::WriteOnly));
    intruso.close();

    // 3.10.1 is newer than 3.9.12 (as texts without points it would not be).
    auto nova = Iniciar(2101, QStringLiteral("3.10.1"));
    EXPECT_FALSE(QFileInfo::exists(Arquivo(QStringLiteral("intruso.txt"))));
    EXPECT_EQ(Ini(QStringLiteral("XML/VersaoApp")).toString(), QStringLiteral("3.10.1"));
    EXPECT_EQ(Conjunto(nova->ArquivosAtualizados), Conjunto(kArquivos));

    // An older program keeps the newer one's cache.
    auto antiga = Iniciar(2101, QStringLiteral("3.9.12"));
    // Downgrading must neither rebuild nor lower the stored version; otherwise two versions used
    // in turn on one machine would empty the cache at every switch.
    EXPECT_TRUE(Reconstruidos(*antiga).isEmpty());
    EXPECT_EQ(Ini(QStringLiteral("XML/VersaoApp")).toString(), QStringLiteral("3.10.1"));

    // A stored value without points is no version of this program.
    QSettings(Arquivo(QStringLiteral("cache.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("XML/VersaoApp"), 3712);
    // The temporary QSettings above writes its value when it is destroyed at the end of its
    // statement, so this start already reads 3712.
    auto depois = Iniciar(2101, QStringLiteral("3.10.1"));
    EXPECT_EQ(Conjunto(depois->ArquivosAtualizados), Conjunto(kArquivos));
}

// Parts compare as numbers from left to right, and missing parts count as zero: "3.0" equals
// "3.0.0". In 3.10.1 against 3.9.12 the second part decides, 10 over 9, whatever follows.
TEST(VersoesCache, ComparaAsPartesComoNumeros) {
    const struct {
        const char* a;
        const char* b;
        int resultado;
    } casos[] = {
        {"3.10.1", "3.9.12", 1}, {"3.9.12", "3.10.1", -1}, {"3.0.0", "3.0.0", 0},
        {"3.0", "3.0.0", 0},     {"3.0.0", "3.0.1", -1},   {"10.0.0", "9.99.99", 1},
        {"0", "3.0.0", -1},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TdmXML::CompararVersoes(QString::fromLatin1(caso.a), QString::fromLatin1(caso.b)),
                  caso.resultado)
            << caso.a << " x " << caso.b;
}

TEST_F(CacheXML, ExcluirArquivosDeCachePerguntaEsvaziaAvisaETermina) {
    auto dm = Iniciar();
    QSettings(Arquivo(QStringLiteral("cache.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("PROXY/strProxy"), QStringLiteral("proxy.interno"));
    // Taken after the proxy setting is stored, so the list includes cache.ini and serves as the
    // reference for the answer No.
    const QStringList arquivosAntes = QDir(pasta).entryList(QDir::Files | QDir::NoDotAndDotDot);
    ASSERT_GT(arquivosAntes.size(), 1);
    const QString pergunta = QStringLiteral(
        "Os arquivos de cache do Lumora PG serão excluídos e o programa será fechado.\r\r"
        "Deseja continuar?");

    // No: nothing is deleted and the program goes on.
    mensagens.Responder(Resposta::Nao);
    // The answer is queued beforehand because the question is asked inside this call.
    dm->ExcluirArquivosCache();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Confirmacao);
    EXPECT_EQ(mensagens.registros[0].texto, pergunta);
    EXPECT_EQ(encerramentos, 0);
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::NoDotAndDotDot), arquivosAntes);
    EXPECT_EQ(Ini(QStringLiteral("PROXY/strProxy")).toString(), QStringLiteral("proxy.interno"));

    // Yes: emptied, told, ended.
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    dm->ExcluirArquivosCache();
    ASSERT_EQ(mensagens.registros.size(), 2);
    EXPECT_EQ(mensagens.registros[0].texto, pergunta);
    EXPECT_EQ(mensagens.registros[1].tipo, TipoMensagem::Informacao);
    EXPECT_EQ(
        mensagens.registros[1].texto,
        QStringLiteral(
            "Os arquivos serão excluidos agora e o Lumora PG SERÁ FECHADO AUTOMATICAMENTE.\r\r"
            "Para continuar a usar o aplicativo abra-o novamente."));
    EXPECT_EQ(encerramentos, 1);
    // What remains is a cache.ini started afresh: it holds the program's version, while the proxy
    // setting and the district are gone.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("cache.ini")});
    EXPECT_EQ(Ini(QStringLiteral("XML/VersaoApp")).toString(), QStringLiteral("3.0.0"));
    EXPECT_FALSE(Ini(QStringLiteral("PROXY/strProxy")).isValid());
    EXPECT_FALSE(Ini(QStringLiteral("XML/comarca")).isValid());
}

TEST_F(CacheXML, FiltrarLookupEntregaAsLinhasAoControle) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara) values (9001, 2102, 'Vara Única')"));
    auto dm = Iniciar();
    QWidget janela;
    TwwDBLookupCombo lista(&janela, QStringLiteral("intVaraId"));
    lista.LookupField = QStringLiteral("intVaraId");
    lista.Selected = {QStringLiteral("strVara\t40\tVara")};
    // Reads the expected names straight from the database; an empty condition selects every row.
    // Sorted by name, because the combo's items are compared in order as well.
    const auto varas = [this](const QString& condicao) {
        QStringList nomes;
        Query consulta(Admin(), QStringLiteral("select strVara from tblVara ") + condicao +
                                    QStringLiteral(" order by strVara"));
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next())
            nomes.append(consulta.FieldByName("strVara").AsString());
        return nomes;
    };
    const auto itens = [&lista] {
        QStringList textos;
        for (int i = 0; i < lista.count(); ++i) textos.append(lista.itemText(i));
        return textos;
    };

    // The test does not open cdsXMLVara first, so FiltrarLookup has to cope with a closed list.
    // The added row belongs to 2102 and must stay out while 2101 is asked for.
    dm->FiltrarLookup(&lista, dm->cdsXMLVara,
                      QStringLiteral("intMunicipioComarcaId=") + QString::number(2101));
    EXPECT_EQ(itens(), varas(QStringLiteral("where intMunicipioComarcaId = 2101")));
    EXPECT_TRUE(itens().contains(QStringLiteral("1ª Vara Cível")));
    EXPECT_FALSE(itens().contains(QStringLiteral("Vara Única")));
    // An empty condition lifts the previous filter, which is what makes the value 9001 below
    // resolvable to its name.
    dm->FiltrarLookup(&lista, dm->cdsXMLVara, {});
    EXPECT_EQ(itens(), varas({}));
    lista.SetLookupValue(QStringLiteral("9001"));
    EXPECT_EQ(lista.DisplayValue(), QStringLiteral("Vara Única"));

    // The active events only.
    ExecutarAdmin(
        QStringLiteral("insert into tblTipoEvento (intTipoEventoId, strTipoEvento, bolAtivo) values"
                       " (9001, 'Prisão preventiva', 'S'), (9002, 'Soltura antiga', 'N')"));
    // The new events reach the list through a start that rewrites its file; the earlier object's
    // files predate the insert.
    dm = Iniciar();
    ASSERT_TRUE(dm->cdsXMLTipoEvento.Open());
    EXPECT_EQ(dm->cdsXMLTipoEvento.RecordCount(),
              Contar(QStringLiteral("select count(*) from tblTipoEvento where bolAtivo = 'S'")));
    EXPECT_TRUE(dm->cdsXMLTipoEvento.Locate(u"intTipoEventoId", 9001));
    EXPECT_FALSE(dm->cdsXMLTipoEvento.Locate(u"intTipoEventoId", 9002));
}

TEST_F(CacheXML, PerfilDeUsuarioLeTodasAsListas) {
    // The switch comes before Iniciar, which hands this connection to TdmXML. A full build then
    // has to read every source table with the rights of the profile set by the role, so a missing
    // grant shows up here.
    sessao->Conexao.Close();
    sessao->Conexao.Open(ParametrosUsuario(QStringLiteral("juiz"), QStringLiteral("lumora")));
    sessao->Conexao.Executar(QStringLiteral("set role perfil_magistrado"));
    auto dm = Iniciar();
    EXPECT_EQ(Conjunto(dm->ArquivosAtualizados), Conjunto(kArquivos));
    EXPECT_TRUE(mensagens.registros.isEmpty());
}

}  // namespace
