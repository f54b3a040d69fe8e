/*
 * Keeps local XML copies of the database's lookup lists, so that a start fetches only the lists
 * whose tables changed. The constructor ties each data set to a file, a statement and the tables
 * whose versions date it; DataModuleCreate then compares those versions with the files' times and
 * rewrites the outdated files inside one read transaction. An ini file beside them holds the
 * program version, the district and a digest per file. The digest is checked through the
 * BeforeOpen hook of each data set, and a mismatch deletes the file and ends the program.
 */
#include "framework/dmXML.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QSettings>
#include <QStandardPaths>

#include "framework/ControlesDados.h"
#include "framework/FormModelo.h"
#include "framework/Sessao.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"
#include "platform/Sistema.h"
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// The module that dmXML() hands out: the one constructed last, or null before the first one and
// after that one is destroyed.
TdmXML* moduloAtual = nullptr;

// QSettings reads the part before the slash as a group, so every key lands in the [XML] section of
// the ini file.
const QString kSecao = QStringLiteral("XML/");

// The version of a file and of a stamp as the file system keeps times
// (milliseconds), so that a file stamped with a version reads it back as
// equal.
QDateTime Milissegundos(const QDateTime& momento) {
    return QDateTime::fromMSecsSinceEpoch(momento.toMSecsSinceEpoch());
}

// ---------------------------------------------------------------- the lists' statements

// clang-format off
const QString kSqlUF = QStringLiteral("select intUFId, strUF, strSigla from tblUF order by strSigla");

// Cancelled types are left out by the server, so they never reach the file; the hearing types
// below are stored whole, with bolCancelado as a column.
const QString kSqlTipoPeticao = QStringLiteral(
    "select intTipoPeticaoId, strTipoPeticao, bolTemPrazo, bolGeraCustas as GeraCustas, bolDistribuidor,"
    "       bolSecretario"
    "  from tblTipoPeticao where bolCancelado = 'N' order by strTipoPeticao");

const QString kSqlTipoAudiencia = QStringLiteral(
    "select intTipoAudienciaId, strTipoAudiencia, bolCancelado, bolRecursal"
    "  from tblTipoAudiencia order by strTipoAudiencia");

const QString kSqlNacionalidade = QStringLiteral(
    "select intNacionalidadeId, strNacionalidade from tblNacionalidade order by strNacionalidade");

const QString kSqlProfissao = QStringLiteral(
    "select intProfissaoId, strProfissao from tblProfissao order by strProfissao");

const QString kSqlEstadoCivil = QStringLiteral(
    "select intEstadoCivilId, strEstadoCivil from tblEstadoCivil order by strEstadoCivil");

const QString kSqlGrauInstrucao = QStringLiteral(
    "select intGrauInstrucaoId, strGrauInstrucao from tblGrauInstrucao order by strGrauInstrucao");

// The inner join means that a municipality whose intUFId matches no tblUF row does not appear; the
// two other municipality lists share this.
const QString kSqlMunicipio = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla, m.intTipoComarcaId"
    "  from tblMunicipio m join tblUF u on u.intUFId = m.intUFId"
    " order by m.strMunicipio");

const QString kSqlTermoOrigem = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla, m.intTipoComarcaId, m.intMunicipioPrincipalId"
    "  from tblMunicipio m join tblUF u on u.intUFId = m.intUFId"
    " order by m.strMunicipio");

const QString kSqlVara = QStringLiteral(
    "select intVaraId, strVara, intTipoVaraId, intMunicipioComarcaId, intTipoComarcaId, bolUsaCentralMandados"
    "  from tblVara order by strVara");

const QString kSqlTipoDocumento = QStringLiteral(
    "select intTipoDocumentoId, strTipoDocumento, strSiglaDocumento, bolFisicaOuJuridica, strIdentidadeFuncional"
    "  from tblTipoDocumento order by intTipoDocumentoId");

const QString kSqlComarcaOrigem = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m join tblUF u on u.intUFId = m.intUFId"
    " order by m.strMunicipio");

const QString kSqlOficialJustica = QStringLiteral(
    "select intOficialJusticaId, strOficialJustica, intUsuarioId, intMatricula, strEmail,"
    "       bolParticipaCentralMandados"
    "  from tblOficialJustica order by intOficialJusticaId");

// Gives one row per link between a registry and a court within the same district: a registry
// linked to three courts appears three times, and one with no link does not appear.
const QString kSqlCartorio = QStringLiteral(
    "select c.intCartorioId, c.strCartorio, c.intMunicipioComarcaId, c.bolSecretaria, vc.intVaraId,"
    "       vc.intVaraCartorioId"
    "  from tblCartorio c"
    "  join tblVaraCartorio vc on vc.intCartorioId = c.intCartorioId"
    "   and vc.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " order by c.strCartorio");

const QString kSqlEscrivao = QStringLiteral(
    "select intEscrivaoId, strEscrivao, strEndereco, strCEP, intMunicipioId, strFoneResidencial,"
    "       strFoneComercial, strCelular, strFax, strEmail"
    "  from tblEscrivao order by strEscrivao");

const QString kSqlEntrancia = QStringLiteral("select * from tblEntrancia order by intEntranciaId");

const QString kSqlTipoEvento = QStringLiteral(
    "select intTipoEventoId, strTipoEvento, bolPresoSolto, chrGuiaVEP, bolAtivo"
    "  from tblTipoEvento order by strTipoEvento");

// The join keeps only competences that some court has; distinct folds the repeats that arise when
// several courts share one.
const QString kSqlCompetencia = QStringLiteral(
    "select distinct c.intCompetenciaId, c.strCompetencia"
    "  from tblCompetencia c"
    "  join tblCompetenciaVara cv on cv.intCompetenciaId = c.intCompetenciaId"
    " order by c.strCompetencia");

// A class comes once for each competence that admits it, so intClasseCNJId alone does not identify
// a row; the pair with intCompetenciaId does that job.
const QString kSqlCompetencia2 = QStringLiteral(
    "select cl.intClasseCNJId, cl.strClasseCNJ, cc.intCompetenciaId,"
    "       FDescricaoCodClasseCNJ(cl.intClasseCNJId) as Caminho, c.strCompetencia"
    "  from tblCompetenciaClasseCNJ cc"
    "  join tblClasseCNJ cl on cl.intClasseCNJId = cc.intClasseCNJId"
    "  join tblCompetencia c on c.intCompetenciaId = cc.intCompetenciaId"
    " order by cl.strClasseCNJ");

// The glossary is cut to its first 2000 characters, which bounds the size of the cached file.
const QString kSqlAssuntoCNJ = QStringLiteral(
    "select intAssuntoCNJId, strAssuntoCNJ, strAssuntoCNJDescricao, intAssuntoCNJPaiId, strDispositivoLegal,"
    "       strArtigo, left(strGlossario, 2000) as strGlossario, bolFolha"
    "  from tblAssuntoCNJ order by strAssuntoCNJDescricao");

// The rows are classes joined to their competences, not subjects. Disabled classes are included,
// with bolDesabilitado to tell them apart, unlike in kSqlCompetenciaClasse.
const QString kSqlAssuntoCNJ2 = QStringLiteral(
    "select cl.intClasseCNJId, cl.strClasseCNJ, cl.strDispositivoLegal, cl.strArtigo, cl.strSigla,"
    "       cl.strGlossario, cl.strClasseCNJDescricao, cc.intCompetenciaId, cl.bolDesabilitado,"
    "       FDescricaoCodClasseCNJ(cl.intClasseCNJId) as Caminho"
    "  from tblCompetenciaClasseCNJ cc"
    "  join tblClasseCNJ cl on cl.intClasseCNJId = cc.intClasseCNJId"
    " order by cl.strClasseCNJ");

// The enabled classes, once per competence that admits them and once with
// no competence when none does; intNivel is the depth below the roots (the
// classes whose parent is no class), ParentNode the parent's description.
const QString kSqlCompetenciaClasse = QStringLiteral(
    "with recursive niveis (intClasseCNJId, intNivel, visitados) as ("
    "    select c.intClasseCNJId, 0, array[c.intClasseCNJId]"
    "      from tblClasseCNJ c"
    "     where not exists (select 1 from tblClasseCNJ p where p.intClasseCNJId = c.intClasseCNJPaiId)"
    "    union all"
    "    select f.intClasseCNJId, n.intNivel + 1, n.visitados || f.intClasseCNJId"
    "      from niveis n"
    "      join tblClasseCNJ f on f.intClasseCNJPaiId = n.intClasseCNJId"
    "     where f.intClasseCNJId <> all (n.visitados))"
    "select coalesce(p.strClasseCNJDescricao, '') as ParentNode, c.strClasseCNJDescricao, c.intClasseCNJId,"
    "       c.intClasseCNJPaiId, c.strArtigo, c.strClasseCNJ, c.strDispositivoLegal, c.strGlossario, c.strSigla,"
    "       c.intClassificacaoId, n.intNivel, cc.intCompetenciaId"
    "  from tblClasseCNJ c"
    "  join niveis n on n.intClasseCNJId = c.intClasseCNJId"
    "  left join tblClasseCNJ p on p.intClasseCNJId = c.intClasseCNJPaiId"
    "  left join tblCompetenciaClasseCNJ cc on cc.intClasseCNJId = c.intClasseCNJId"
    " where c.bolDesabilitado = 'N'"
    " order by c.intClasseCNJId, c.intClasseCNJPaiId");

const QString kSqlQualificacao = QStringLiteral(
    "select intQualificacaoId, strQualificacao from tblQualificacao order by strQualificacao");

const QString kSqlNatureza = QStringLiteral(
    "select intNaturezaId, strNatureza, bolArea from tblNatureza order by intNaturezaId");

const QString kSqlAudienciaSituacao = QStringLiteral(
    "select intAudienciaSituacaoId, strAudienciaSituacao, bolCancelado"
    "  from tblAudienciaSituacao where bolCancelado = 'N' order by strAudienciaSituacao");

const QString kSqlTipoMovimentoCNJ = QStringLiteral(
    "select intTipoMovimentoCNJId, strTipoMovimentoCNJ, strTipoMovimentoCNJDescricao, strMovimentoCNJDescricao,"
    "       intTipoMovimentoCNJPaiId, strComplemento, strDispositivoLegal, strArtigo,"
    "       left(strGlossario, 2000) as strGlossario, intPerfilId, intTipoMovimentoCNJGrupoId, bolUltimoNivel,"
    "       FDescricaoCodTipoMovimentoCNJ(intTipoMovimentoCNJId) as Caminho,"
    "       FDescricaoTipoMovimentoCNJ(intTipoMovimentoCNJId) as descricaoTipoMovimentoCNJ"
    "  from tblTipoMovimentoCNJ order by intTipoMovimentoCNJId");

const QString kSqlProcessoStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus order by intProcessoStatusId");

// Table names come in upper case because TabelaDesatualizada and AtualizarArquivo look them up
// with toUpper.
const QString kSqlVersoesTabelas = QStringLiteral(
    "SELECT UPPER(strNomeTabela) as strNomeTabela, dtaUltimaAtualizacao FROM tblVersaoTabela");
// clang-format on

}  // namespace

TdmXML* dmXML() {
    return moduloAtual;
}

// The everyday form: connection and district come from the session, which must therefore exist
// already, and the version from the program's file.
TdmXML::TdmXML(QObject* dono)
    : TdmXML(dono, Sessao().Conexao, Sessao().ComarcaId, Sistema::VersaoArquivo()) {}

// pasta_ is set in the initializer list because Definir builds each file's path from it. The
// callbacks, the definitions and moduloAtual all come before DataModuleCreate, which uses the
// first two and runs every query of the refresh; a database error there leaves through this
// constructor.
TdmXML::TdmXML(QObject* dono, Conexao& conexao, int comarcaId, const QString& versaoApp)
    : QObject(dono),
      conexao_(conexao),
      comarcaId_(comarcaId),
      versaoApp_(versaoApp),
      pasta_(PastaCache()) {
    setObjectName(QStringLiteral("dmXML"));
    EncerrarPrograma = [] { QCoreApplication::exit(0); };
    // Without a current session there is no progress to show and the step is dropped.
    AvancarProgresso = [](int passo) {
        if (const TSessao* sessao = SessaoAtual()) sessao->AvancarProgresso(passo);
    };

    Definir(cdsXMLUF, QStringLiteral("UF.xml"), kSqlUF, {QStringLiteral("tblUf")});
    Definir(cdsXMLTipoPeticao, QStringLiteral("TipoPeticao.xml"), kSqlTipoPeticao,
            {QStringLiteral("tblTipoPeticao")});
    Definir(cdsXMLTipoAudiencia, QStringLiteral("TipoAudiencia.xml"), kSqlTipoAudiencia,
            {QStringLiteral("tblTipoAudiencia")});
    Definir(cdsXMLNacionalidade, QStringLiteral("Nacionalidade.xml"), kSqlNacionalidade,
            {QStringLiteral("tblNacionalidade")});
    Definir(cdsXMLProfissao, QStringLiteral("Profissao.xml"), kSqlProfissao,
            {QStringLiteral("tblProfissao")});
    Definir(cdsXMLEstadoCivil, QStringLiteral("EstadoCivil.xml"), kSqlEstadoCivil,
            {QStringLiteral("tblEstadoCivil")});
    Definir(cdsXMLGrauInstrucao, QStringLiteral("GrauInstrucao.xml"), kSqlGrauInstrucao,
            {QStringLiteral("tblGrauInstrucao")});
    Definir(cdsXMLMunicipio, QStringLiteral("Municipio.xml"), kSqlMunicipio,
            {QStringLiteral("tblMunicipio")});
    Definir(cdsXMLTermoOrigem, QStringLiteral("TermoOrigem.xml"), kSqlTermoOrigem,
            {QStringLiteral("tblMunicipio")});
    // Two tables date this file, since a change in either must renew it; AtualizarArquivo stamps
    // it with the later of the two versions.
    Definir(cdsXMLVara, QStringLiteral("Vara.xml"), kSqlVara,
            {QStringLiteral("tblMunicipio"), QStringLiteral("tblVara")});
    Definir(cdsXMLTipoDocumento, QStringLiteral("TipoDocumento.xml"), kSqlTipoDocumento,
            {QStringLiteral("tblTipoDocumento")});
    Definir(cdsXMLComarcaOrigem, QStringLiteral("Comarca.xml"), kSqlComarcaOrigem,
            {QStringLiteral("tblComarcaOrigem")});
    Definir(cdsXMLOficialJustica, QStringLiteral("OficialJustica.xml"), kSqlOficialJustica,
            {QStringLiteral("tblOficialJustica")});
    Definir(cdsXMLCartorio, QStringLiteral("Cartorio.xml"), kSqlCartorio,
            {QStringLiteral("tblCartorio")});
    Definir(cdsXMLEscrivao, QStringLiteral("Escrivao.xml"), kSqlEscrivao,
            {QStringLiteral("tblEscrivao")});
    Definir(cdsXMLEntrancia, QStringLiteral("Entrancia.xml"), kSqlEntrancia,
            {QStringLiteral("tblEntrancia")});
    Definir(cdsXMLTipoEvento, QStringLiteral("TipoEvento.xml"), kSqlTipoEvento,
            {QStringLiteral("tblTipoEvento")});
    Definir(cdsXMLCompetencia, QStringLiteral("Competencia.xml"), kSqlCompetencia,
            {QStringLiteral("tblCompetencia")});
    Definir(cdsXMLCompetencia2, QStringLiteral("Competencia2.xml"), kSqlCompetencia2,
            {QStringLiteral("tblCompetencia")});
    Definir(cdsXMLAssuntoCNJ, QStringLiteral("AssuntoCNJ.xml"), kSqlAssuntoCNJ,
            {QStringLiteral("tblAssuntoCNJ")});
    Definir(cdsXMLAssuntoCNJ2, QStringLiteral("AssuntoCNJ2.xml"), kSqlAssuntoCNJ2,
            {QStringLiteral("tblAssuntoCNJ"), QStringLiteral("tblCompetenciaClasseCNJ"),
             QStringLiteral("tblClasseCNJ")});
    Definir(cdsXMLCompetenciaClasse, QStringLiteral("CompetenciaClasse.xml"), kSqlCompetenciaClasse,
            {QStringLiteral("tblClasseCNJ"), QStringLiteral("tblCompetencia")});
    Definir(cdsXMLQualificacao, QStringLiteral("Qualificacao.xml"), kSqlQualificacao,
            {QStringLiteral("tblQualificacao")});
    Definir(cdsXMLNatureza, QStringLiteral("Natureza.xml"), kSqlNatureza,
            {QStringLiteral("tblNatureza")});
    Definir(cdsXMLAudienciaSituacao, QStringLiteral("AudienciaSituacao.xml"), kSqlAudienciaSituacao,
            {QStringLiteral("tblAudienciaSituacao")});
    Definir(cdsXMLTipoMovimentoCNJ, QStringLiteral("TipoMovimentoCNJ.xml"), kSqlTipoMovimentoCNJ,
            {QStringLiteral("tblTipoMovimentoCNJ")});
    Definir(cdsXMLProcessoStatus, QStringLiteral("ProcessoStatus.xml"), kSqlProcessoStatus,
            {QStringLiteral("tblProcessoStatus")});
    // These two have no statement and so get no entry in fontes_; they must not be passed to
    // AtualizarArquivo. GerarOrigemSolicitacao writes the first from fixed rows.
    Definir(cdsXMLOrigemSolicitacao, QStringLiteral("CMJOrigemSolicitacao.xml"));
    Definir(cdsXMLJuiz, QStringLiteral("Juiz.xml"));

    // The list opens with active event types only, until another filter is set on it, for instance
    // by FiltrarLookup, which would have to repeat this condition to keep it.
    cdsXMLTipoEvento.SetFilter(QStringLiteral("bolAtivo='S'"));
    cdsXMLTipoEvento.SetFiltered(true);

    moduloAtual = this;
    DataModuleCreate();
}

TdmXML::~TdmXML() {
    // A module constructed later may have taken the place already; it must stay reachable when an
    // older one goes.
    if (moduloAtual == this) moduloAtual = nullptr;
}

// The data set's address is the key in fontes_, so AtualizarArquivo must be given the member
// itself, not a copy. Table names may be in any case, as they are upper-cased when looked up.
void TdmXML::Definir(DataSetMemoria& dados, const QString& arquivo, const QString& sql,
                     const QStringList& versoes) {
    dados.FileName = QDir(pasta_).filePath(arquivo);
    if (!sql.isEmpty()) fontes_.insert(&dados, {sql, versoes});
}

// Every list of the module must be named here: DataModuleCreate installs the digest check through
// this list and DataSetPeloNome searches it. One that is left out would open unchecked and could
// not be found by name.
QList<DataSetMemoria*> TdmXML::DataSets() {
    return {&cdsXMLUF,
            &cdsXMLTipoPeticao,
            &cdsXMLTipoAudiencia,
            &cdsXMLNacionalidade,
            &cdsXMLProfissao,
            &cdsXMLEstadoCivil,
            &cdsXMLGrauInstrucao,
            &cdsXMLMunicipio,
            &cdsXMLTermoOrigem,
            &cdsXMLVara,
            &cdsXMLTipoDocumento,
            &cdsXMLComarcaOrigem,
            &cdsXMLOficialJustica,
            &cdsXMLCartorio,
            &cdsXMLEscrivao,
            &cdsXMLEntrancia,
            &cdsXMLTipoEvento,
            &cdsXMLCompetencia,
            &cdsXMLCompetencia2,
            &cdsXMLAssuntoCNJ,
            &cdsXMLAssuntoCNJ2,
            &cdsXMLCompetenciaClasse,
            &cdsXMLQualificacao,
            &cdsXMLNatureza,
            &cdsXMLAudienciaSituacao,
            &cdsXMLTipoMovimentoCNJ,
            &cdsXMLProcessoStatus,
            &cdsXMLOrigemSolicitacao,
            &cdsXMLJuiz};
}

DataSetMemoria* TdmXML::DataSetPeloNome(QStringView nome) {
    for (DataSetMemoria* dados : DataSets())
        if (QStringView(dados->Name).compare(nome, Qt::CaseInsensitive) == 0) return dados;
    return nullptr;
}

// The environment variable, when not empty, replaces the default folder. Whatever it names is
// treated as the cache's own: LimparCache deletes all files directly in it.
QString TdmXML::PastaCache() {
    const QString definida = qEnvironmentVariable("LUMORAPG_CACHE_DIR");
    if (!definida.isEmpty()) return definida;
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/lumorapg/xml");
}

QString TdmXML::ArquivoIni() const {
    return QDir(pasta_).filePath(QStringLiteral("cache.ini"));
}

QString TdmXML::CaminhoArquivo(const DataSetMemoria& dados) const {
    return dados.FileName;
}

// The bare file name doubles as the key of the file's digest in the ini, so two lists must not
// share one.
QString TdmXML::NomeArquivo(const DataSetMemoria& dados) {
    return QFileInfo(dados.FileName).fileName();
}

// Each call opens the ini afresh and syncs at once, so that the next LerIni, which uses its own
// QSettings object, sees the value.
void TdmXML::GravarIni(const QString& chave, const QVariant& valor) {
    QSettings ini(ArquivoIni(), QSettings::IniFormat);
    ini.setValue(kSecao + chave, valor);
    ini.sync();
}

QVariant TdmXML::LerIni(const QString& chave) const {
    return QSettings(ArquivoIni(), QSettings::IniFormat).value(kSecao + chave);
}

// ---------------------------------------------------------------- creation

void TdmXML::DataModuleCreate() {
    // Installed before anything is refreshed, so no list can be opened without its digest being
    // compared.
    for (DataSetMemoria* dados : DataSets())
        dados->BeforeOpen = [this](DataSetMemoria& aberto) { return VerificarIntegridade(aberto); };

    // Must come before the district check: clearing removes the ini too, and the district read
    // from it is then 0, which makes AtualizarTudo true for any district id other than 0.
    if (VersaoAppMudou()) LimparCache();
    // Has to be read before the first file is written, because GravarHashArquivo stores the
    // current district along with each digest.
    AtualizarTudo = ComarcaMudou();
    // On a first start LimparCache returns early, as there is no folder yet; the folder and the
    // version entry are then created here.
    if (!QFileInfo::exists(pasta_)) {
        QDir().mkpath(pasta_);
        GravarIni(QStringLiteral("VersaoApp"), versaoApp_);
    }

    // The version table and the lists are read in one snapshot, so a list
    // is never older than the versions it is stamped with.
    {
        Transacao leitura(conexao_, Transacao::Modo::LeituraConsistente);
        // Needed before the checks: with an empty version table every list counts as outdated.
        LerVersoes();

        Verificar(QStringLiteral("tblUf"), cdsXMLUF);
        Verificar(QStringLiteral("tblTipoPeticao"), cdsXMLTipoPeticao);
        Verificar(QStringLiteral("tblTipoAudiencia"), cdsXMLTipoAudiencia);
        Verificar(QStringLiteral("tblNacionalidade"), cdsXMLNacionalidade);
        Verificar(QStringLiteral("tblProfissao"), cdsXMLProfissao);
        // The progress steps of one start add up to 13, whether or not any list had to be fetched.
        AvancarProgresso(2);
        Verificar(QStringLiteral("tblEstadoCivil"), cdsXMLEstadoCivil);
        Verificar(QStringLiteral("tblGrauInstrucao"), cdsXMLGrauInstrucao);
        // A change in tblMunicipio renews three files on the evidence of one. Vara.xml then
        // carries the later of the tblMunicipio and tblVara versions, so the tblVara check further
        // down does not fetch it again unless AtualizarTudo is set.
        Verificar(QStringLiteral("tblMunicipio"), cdsXMLMunicipio,
                  {&cdsXMLMunicipio, &cdsXMLTermoOrigem, &cdsXMLVara});
        Verificar(QStringLiteral("tblTipoDocumento"), cdsXMLTipoDocumento);
        Verificar(QStringLiteral("tblComarcaOrigem"), cdsXMLComarcaOrigem);
        AvancarProgresso(2);
        Verificar(QStringLiteral("tblOficialJustica"), cdsXMLOficialJustica);
        Verificar(QStringLiteral("tblCartorio"), cdsXMLCartorio);
        Verificar(QStringLiteral("tblEscrivao"), cdsXMLEscrivao);
        Verificar(QStringLiteral("tblVara"), cdsXMLVara);
        Verificar(QStringLiteral("tblEntrancia"), cdsXMLEntrancia);
        AvancarProgresso(2);
        Verificar(QStringLiteral("tblTipoEvento"), cdsXMLTipoEvento);
        Verificar(QStringLiteral("tblCompetencia"), cdsXMLCompetencia);
        Verificar(QStringLiteral("tblCompetencia"), cdsXMLCompetencia2);
        AvancarProgresso(2);
        Verificar(QStringLiteral("tblAssuntoCNJ"), cdsXMLAssuntoCNJ);
        // This list is judged against each of its three tables in turn. A refresh stamps the file
        // with the latest of their versions, so the checks that follow then find it current,
        // except under AtualizarTudo.
        Verificar(QStringLiteral("tblAssuntoCNJ"), cdsXMLAssuntoCNJ2);
        Verificar(QStringLiteral("tblCompetenciaClasseCNJ"), cdsXMLAssuntoCNJ2);
        Verificar(QStringLiteral("tblClasseCNJ"), cdsXMLAssuntoCNJ2);
        // Both tables are asked in one condition, so the list is fetched once even when both have
        // changed or AtualizarTudo is set.
        if (TabelaDesatualizada(QStringLiteral("tblClasseCNJ"), cdsXMLCompetenciaClasse) ||
            TabelaDesatualizada(QStringLiteral("tblCompetencia"), cdsXMLCompetenciaClasse))
            AtualizarArquivo(cdsXMLCompetenciaClasse);
        AvancarProgresso(3);
        Verificar(QStringLiteral("tblQualificacao"), cdsXMLQualificacao);
        Verificar(QStringLiteral("tblNatureza"), cdsXMLNatureza);
        Verificar(QStringLiteral("tblAudienciaSituacao"), cdsXMLAudienciaSituacao);
        Verificar(QStringLiteral("tblTipoMovimentoCNJ"), cdsXMLTipoMovimentoCNJ);
        Verificar(QStringLiteral("tblProcessoStatus"), cdsXMLProcessoStatus);
        GerarOrigemSolicitacao();
        AvancarProgresso(2);

        leitura.Confirmar();
    }
    // The versions belong to the snapshot just closed. After this, TabelaDesatualizada answers
    // true for every table until LerVersoes runs again.
    versoes_.clear();
}

bool TdmXML::VersaoAppMudou() const {
    // A value without points is no version of this program (nor of its
    // predecessor's "points removed" form, which cannot be compared): the
    // cache is taken as older.
    const QString guardada = LerIni(QStringLiteral("VersaoApp")).toString();
    // With "0" in its place, a missing or pointless value is older than any version above zero:
    // compared with "2.1", the first parts 0 and 2 already decide.
    const QString comparada = guardada.contains(u'.') ? guardada : QStringLiteral("0");
    // Only an older cache is dropped; one written by the same or a newer version of the program is
    // kept.
    return CompararVersoes(comparada, versaoApp_) < 0;
}

bool TdmXML::ComarcaMudou() const {
    // A missing entry reads as 0 and so counts as another district, which makes every list be
    // fetched.
    return LerIni(QStringLiteral("comarca")).toInt() != comarcaId_;
}

// The ini goes with the other files, and with it the district and all digests; only the program
// version is written back, so the next start does not clear the folder a second time.
void TdmXML::LimparCache() {
    QDir pasta(pasta_);
    if (!pasta.exists()) return;
    // The files only: a folder named by mistake loses no sub-folder.
    for (const QString& arquivo : pasta.entryList(QDir::Files | QDir::Hidden | QDir::System))
        pasta.remove(arquivo);
    // Removes the folder only when it is empty; if sub-folders remain it stays, and the mkpath
    // that follows has nothing to do.
    QDir().rmdir(pasta_);
    QDir().mkpath(pasta_);
    GravarIni(QStringLiteral("VersaoApp"), versaoApp_);
}

// Times are cut to milliseconds here, just as the file times are in TabelaDesatualizada, so that
// the two sides compare like with like.
void TdmXML::LerVersoes() {
    versoes_.clear();
    Query versoes(conexao_, kSqlVersoesTabelas);
    versoes.Open();
    for (versoes.First(); !versoes.Eof(); versoes.Next())
        versoes_.insert(versoes.FieldByName("strNomeTabela").AsString(),
                        Milissegundos(versoes.FieldByName("dtaUltimaAtualizacao").AsDateTime()));
}

// Every doubtful case answers true: the cost is one more query, whereas a wrong false would leave
// the user with old rows.
bool TdmXML::TabelaDesatualizada(const QString& tabela, const DataSetMemoria& dados) const {
    if (AtualizarTudo) return true;
    const QFileInfo arquivo(CaminhoArquivo(dados));
    if (!arquivo.exists()) return true;
    if (versoes_.isEmpty()) return true;
    // A list whose table has no row in the version table cannot be judged:
    // it is taken as changed.
    const auto versao = versoes_.constFind(tabela.toUpper());
    if (versao == versoes_.constEnd()) return true;
    // Strictly later: a file stamped with 10:00:00.250 is current while the table's version is
    // 10:00:00.250 and outdated from 10:00:00.251 on.
    return *versao > Milissegundos(arquivo.lastModified());
}

// Only comparado is judged, yet all of atualizar is rewritten, which lets one file stand for
// several that depend on the same table.
void TdmXML::Verificar(const QString& tabela, DataSetMemoria& comparado,
                       const QList<DataSetMemoria*>& atualizar) {
    if (!TabelaDesatualizada(tabela, comparado)) return;
    for (DataSetMemoria* dados : atualizar) AtualizarArquivo(*dados);
}

// Fetches the list, writes its file, dates it and records its digest, in that order. It relies on
// versoes_ being loaded, and the data set is left closed, so its users have to open it again.
void TdmXML::AtualizarArquivo(DataSetMemoria& dados) {
    const QString caminho = CaminhoArquivo(dados);
    // The old file goes before the query runs: if the query fails, the next start finds no file
    // and fetches the list again.
    QFile::remove(caminho);
    const Fonte fonte = fontes_.value(&dados);
    Query consulta(conexao_, fonte.sql);
    consulta.Open();
    dados.Close();
    dados.CarregarDaConsulta(consulta);
    dados.SalvarArquivo(caminho);
    dados.Close();
    consulta.Close();

    // The file carries, as its time, the latest version of the tables that
    // decide it, as the server stamped them: so it compares with later
    // stamps on the server's clock, whatever the workstation's clock says.
    QDateTime versao;
    // With versions 10:00 and 11:30 the file is dated 11:30. Tables without a version row are
    // passed over; if none has one, the file keeps the time at which it was written.
    for (const QString& nome : fonte.versoes) {
        const QDateTime v = versoes_.value(nome.toUpper());
        if (v.isValid() && (!versao.isValid() || v > versao)) versao = v;
    }
    if (versao.isValid()) {
        // Qt sets a file time only on an open file, and ReadWrite opens it without emptying it, as
        // WriteOnly alone would.
        QFile arquivo(caminho);
        if (arquivo.open(QIODevice::ReadWrite))
            arquivo.setFileTime(versao, QFileDevice::FileModificationTime);
    }

    // Comes after the file is saved, since the digest is computed from the file on disk; the time
    // set above is no part of it.
    GravarHashArquivo(dados);
    ArquivosAtualizados.append(NomeArquivo(dados));
}

// The three origins are fixed in the program, not read from the database, so the file is rebuilt
// on every start without any version check and is always listed in ArquivosAtualizados.
void TdmXML::GerarOrigemSolicitacao() {
    DataSetMemoria& dados = cdsXMLOrigemSolicitacao;
    const QString caminho = CaminhoArquivo(dados);
    QFile::remove(caminho);
    dados.Close();
    // The order of the columns is the order of the values in each row below: the code, then its
    // description.
    dados.DefinirColunas({{QStringLiteral("chrOrigem"), TipoCampo::Texto},
                          {QStringLiteral("Origem"), TipoCampo::Texto}});
    dados.AdicionarLinha({QStringLiteral("E"), QStringLiteral("Externa")});
    dados.AdicionarLinha({QStringLiteral("I"), QStringLiteral("Interna")});
    dados.AdicionarLinha({QStringLiteral("P"), QStringLiteral("Processual")});
    dados.SalvarArquivo(caminho);
    dados.Close();
    GravarHashArquivo(dados);
    ArquivosAtualizados.append(NomeArquivo(dados));
}

// ---------------------------------------------------------------- digests

QString TdmXML::DigestoArquivo(const QString& caminho) {
    // A file that cannot be opened gives an empty digest, which HashArquivoValido never accepts.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    // Line ends are brought to one form and bytes up to 0x20 are trimmed at both ends, so "a\nb\n"
    // and "a\r\nb" give the same digest. Blanks inside the text still count.
    QList<QByteArray> linhas = arquivo.readAll().split('\n');
    for (QByteArray& linha : linhas)
        if (linha.endsWith('\r')) linha.chop(1);
    QByteArray texto = linhas.join("\r\n");
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && static_cast<unsigned char>(texto.at(inicio)) <= 0x20) ++inicio;
    while (fim > inicio && static_cast<unsigned char>(texto.at(fim - 1)) <= 0x20) --fim;
    // Every byte of the file counts, so that no character can change unseen.
    return DigestoMD5(texto.mid(inicio, fim - inicio));
}

// The district is written with every digest, so the entry always names the district for which the
// files were last written.
void TdmXML::GravarHashArquivo(const DataSetMemoria& dados) {
    QSettings ini(ArquivoIni(), QSettings::IniFormat);
    ini.setValue(kSecao + QStringLiteral("comarca"), comarcaId_);
    ini.setValue(kSecao + NomeArquivo(dados), DigestoArquivo(CaminhoArquivo(dados)));
    ini.sync();
}

// A file without a recorded digest is not valid, even if its content is intact; whoever writes a
// cache file must therefore call GravarHashArquivo afterwards.
bool TdmXML::HashArquivoValido(const DataSetMemoria& dados) const {
    const QString guardado = LerIni(NomeArquivo(dados)).toString();
    return !guardado.isEmpty() && guardado == DigestoArquivo(CaminhoArquivo(dados));
}

// The BeforeOpen hook of every list. A missing file passes, as there is nothing to compare; a
// mismatch tells the user, removes the file and ends the program.
bool TdmXML::VerificarIntegridade(DataSetMemoria& dados) {
    const QString caminho = CaminhoArquivo(dados);
    if (!QFileInfo::exists(caminho) || HashArquivoValido(dados)) return true;
    MensagemErro(QStringLiteral("Foi detectada uma alteração no arquivo de cache (") +
                 NomeArquivo(dados) +
                 QStringLiteral(") do LumoraPG, não sendo seguro usá-lo dessa forma.") +
                 QStringLiteral("\r") + QStringLiteral("O aplicativo será reiniciado."));
    // Without the file, the next start takes the list as outdated and fetches it anew; if it were
    // left in place, its time could still look current and the mismatch would return.
    QFile::remove(caminho);
    EncerrarPrograma();
    // Still reached, because the default EncerrarPrograma only asks the event loop to end.
    return false;
}

// ---------------------------------------------------------------- services

void TdmXML::FiltrarLookup(DataSetMemoria& dados, const QString& filtro) {
    // Closed before the filter changes and opened afterwards, so the rows are chosen by the new
    // filter alone; the position in the list is not kept.
    dados.Close();
    dados.SetFiltered(false);
    dados.SetFilter(filtro);
    dados.SetFiltered(true);
    dados.Open();
}

// Filters first and then hands the remaining rows to the combo; with a null combo only the data
// set is filtered.
void TdmXML::FiltrarLookup(TwwDBLookupCombo* lista, DataSetMemoria& dados, const QString& filtro) {
    FiltrarLookup(dados, filtro);
    if (lista) lista->DefinirLinhas(dados.ParaLookup());
}

void TdmXML::ExcluirArquivosCache() {
    // The program ends afterwards: whoever clicked by mistake keeps the
    // cache and the work open in other windows.
    if (!Confirmar(QStringLiteral(
            "Os arquivos de cache do Lumora PG serão excluídos e o programa será fechado.\r\r"
            "Deseja continuar?")))
        return;
    LimparCache();
    MensagemInformacao(QStringLiteral(
        "Os arquivos serão excluidos agora e o Lumora PG SERÁ FECHADO AUTOMATICAMENTE.\r\r"
        "Para continuar a usar o aplicativo abra-o novamente."));
    // The next start finds neither files nor a stored district and fetches the lists again.
    EncerrarPrograma();
}

// Compares part by part as numbers, not as text, so "1.10" is later than "1.9". Gives -1, 0 or 1.
int TdmXML::CompararVersoes(const QString& a, const QString& b) {
    const QStringList partesA = a.trimmed().split(u'.');
    const QStringList partesB = b.trimmed().split(u'.');
    const qsizetype n = qMax(partesA.size(), partesB.size());
    for (qsizetype i = 0; i < n; ++i) {
        // A part that is absent or no number counts as 0, which makes "1.2" equal to "1.2.0".
        const qlonglong x = partesA.value(i).trimmed().toLongLong();
        const qlonglong y = partesB.value(i).trimmed().toLongLong();
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}
