#include "records/FormCadastrarParte.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/FormPesquisar.h"
#include "framework/LimitesColunas.h"
#include "framework/Sessao.h"
#include "framework/VinculoControles.h"
#include "framework/dmXML.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"
#include "platform/db/Transacao.h"
#include "records/CadastroParteRegras.h"

QString TFormCadastrarParte::ComandoPesquisaParte;

namespace {

const QString kColunasParte = QStringLiteral(
    "tblParte.intParteId, tblParte.strParte, tblParte.strEndereco, tblParte.strComplemento,\n"
    "       tblParte.strBairro, tblParte.strCEP, tblParte.intMunicipioId, "
    "tblParte.strFoneResidencial,\n"
    "       tblParte.strFoneComercial, tblParte.strCelular, tblParte.strFax, tblParte.strEmail,\n"
    "       tblParte.intTipoParteId, tblParteFisica.intParteFisicaId as intParteFisica, "
    "tblParteFisica.strPai,\n"
    "       tblParteFisica.strMae, tblParteFisica.strResponsavel, tblParteFisica.dtaNascimento,\n"
    "       tblParteFisica.intEstadoCivilId, tblParteFisica.intNacionalidadeId, "
    "tblParteFisica.intProfissaoId,\n"
    "       tblParteFisica.intGrauInstrucaoId, tblParteFisica.strLocalTrabalho, "
    "tblParteFisica.bolSexo,\n"
    "       tblParteFisica.intMunicipioNaturalidadeId, tblParteJuridica.intParteJuridicaId,\n"
    "       tblParteJuridica.strNomeFantasia, tblPartePerfil.bolPerfil\n");

const QString kJuncoesParte = QStringLiteral(
    "  from tblParte\n"
    "  left outer join tblParteDocumento on tblParteDocumento.intParteId = tblParte.intParteId\n"
    "  left outer join tblParteJuridica on tblParteJuridica.intParteId = tblParte.intParteId\n"
    "  left outer join tblParteFisica on tblParteFisica.intParteId = tblParte.intParteId\n"
    "  left outer join tblPartePerfil on tblPartePerfil.intParteId = tblParte.intParteId\n"
    "  left join tblMunicipio Naturalidade on Naturalidade.intMunicipioId = "
    "tblParteFisica.intMunicipioNaturalidadeId\n"
    " inner join tblMunicipio on tblMunicipio.intMunicipioId = tblParte.intMunicipioId\n");

// The single-party query: the same columns for one party.
const QString kSqlUmaParte =
    QStringLiteral("select ") + kColunasParte + kJuncoesParte +
    QStringLiteral(" where tblParte.intParteId = :intParteId\n--1\n order by strParte");

// The register's list: the parties whose name starts as typed, at most a thousand.
const QString kSqlListaPartes =
    QStringLiteral("select distinct ") + kColunasParte + kJuncoesParte +
    QStringLiteral(
        " where tblParte.strParte like :Nome escape ''\n--1\n order by strParte\n limit 1000");

// The "--1" marker of both lists, and the filter that narrows the list to the
// party just saved.
const QString kMarcaFiltro = QStringLiteral("--1");
const QString kFiltroParteSalva = QStringLiteral(" and tblparte.intParteId = :intParteIdSalvo");

// The party's documents.
const QString kSqlDocumentos = QStringLiteral(
    "select d.intParteId, d.intParteDocumentoId, d.intTipoDocumentoId, t.strTipoDocumento,\n"
    "       d.strDocumento as strNumeroDocumento, d.dtaEmissaoDocumento, d.strOrgaoExpedidor\n"
    "  from tblParteDocumento d\n"
    "  join tblTipoDocumento t on t.intTipoDocumentoId = d.intTipoDocumentoId\n"
    " where d.intParteId = :intParteId\n"
    " order by t.strTipoDocumento");

// The aliases of a natural person.
const QString kSqlAlcunhas = QStringLiteral(
    "select intParteFisicaAlcunhaId, strParteFisicaAlcunha, intParteFisicaId from "
    "tblParteFisicaAlcunha\n"
    " where intParteFisicaId = :intParteFisicaId order by strParteFisicaAlcunha");

// The physical features of a natural person.
const QString kSqlCaracteristicas = QStringLiteral(
    "select c.intParteFisicaId, c.intParteFisicaCaracteristicaId, g.StrGrupoCaracteristicaFisica,\n"
    "       t.StrTipoCaracteristicaFisica, c.strParteFisicaCaracteristica\n"
    "  from tblParteFisicaCaracteristica c\n"
    "  left join tblTipoCaracteristicaFisica t on t.intTipoCaracteristicaFisicaId = "
    "c.intTipoCaracteristicaFisicaId\n"
    "  left join tblGrupoCaracteristicaFisica g on g.intGrupoCaracteristicaFisicaId = "
    "t.intGrupoCaracteristicaFisicaId\n"
    " where c.intParteFisicaId = :intParteFisicaId\n"
    " order by g.StrGrupoCaracteristicaFisica, t.StrTipoCaracteristicaFisica, "
    "c.strParteFisicaCaracteristica");

// The feature groups a natural person has not used yet.
const QString kSqlGruposLivres = QStringLiteral(
    "select g.intGrupoCaracteristicaFisicaId, g.StrGrupoCaracteristicaFisica\n"
    "  from tblGrupoCaracteristicaFisica g\n"
    " where g.intGrupoCaracteristicaFisicaId not in (\n"
    "       select t.intGrupoCaracteristicaFisicaId\n"
    "         from tblParteFisicaCaracteristica c\n"
    "         join tblTipoCaracteristicaFisica t on t.intTipoCaracteristicaFisicaId = "
    "c.intTipoCaracteristicaFisicaId\n"
    "        where c.intParteFisicaId = :intParteFisicaId)\n"
    " order by g.StrGrupoCaracteristicaFisica");

// The feature types of a group.
const QString kSqlTiposCaracteristica = QStringLiteral(
    "select intTipoCaracteristicaFisicaId, StrTipoCaracteristicaFisica from "
    "tblTipoCaracteristicaFisica\n"
    " where intGrupoCaracteristicaFisicaId = :intGrupoCaracteristicaFisicaId\n"
    " order by StrTipoCaracteristicaFisica");

// The municipalities of birth.
const QString kSqlNaturalidade = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla\n"
    "  from tblMunicipio m join tblUF u on u.intUFId = m.intUFId\n"
    " order by m.strMunicipio");

// The party's document of one type (its CPF or CNPJ).
const QString kSqlDocumentoDaParte = QStringLiteral(
    "select strDocumento from tblParteDocumento\n"
    " where intParteId = :intParteId and intTipoDocumentoId = :intTipoDocumentoId");

// A new party with its natural-person or company row.
const QString kSqlCadastrarParte = QStringLiteral(
    "select intParteId, erro, msg from sp_CadastrarParte(\n"
    "  :intTipoParteId, :strParte, :strEndereco, :strComplemento, :strBairro, :strCEP,\n"
    "  :intMunicipioId, :strFoneResidencial, :strFoneComercial, :strCelular, :strFax,\n"
    "  :strEmail, :intTipoParteId, 0, null, :strPai, :strMae, :strResponsavel,\n"
    "  :dtaNascimento, :intEstadoCivilId, :intNacionalidadeId, :intProfissaoId,\n"
    "  :intGrauInstrucaoId, :strLocalTrabalho, :bolSexo, :intMunicipioNaturalidadeId,\n"
    "  null, :strNomeFantasia, null, :intUsuarioId, :bolPerfil, :intMunicipioComarcaId)");

// The natural-person row of a party.
const QString kSqlIdParteFisica = QStringLiteral(
    "select intParteFisicaId as id from tblParteFisica where intParteId = :intParteId");

// The company row of a party.
const QString kSqlIdParteJuridica = QStringLiteral(
    "select intParteJuridicaId as id from tblParteJuridica where intParteId = :intParteId");

// The company row of a party.
const QString kSqlAlterarParteJuridica = QStringLiteral(
    "update tblParteJuridica set strNomeFantasia = :strNomeFantasia\n"
    " where intParteJuridicaId = :intParteJuridicaId and intParteId = :intParteId");

// The natural-person row of a party.
const QString kSqlAlterarParteFisica = QStringLiteral(
    "update tblParteFisica set strPai = :strPai, strMae = :strMae,\n"
    "       strResponsavel = :strResponsavel, dtaNascimento = :dtaNascimento,\n"
    "       intEstadoCivilId = :intEstadoCivilId,\n"
    "       intMunicipioNaturalidadeId = :intMunicipioNaturalidadeId,\n"
    "       intNacionalidadeId = :intNacionalidadeId, intProfissaoId = :intProfissaoId,\n"
    "       intGrauInstrucaoId = :intGrauInstrucaoId, strLocalTrabalho = :strLocalTrabalho,\n"
    "       bolSexo = :bolSexo\n"
    " where intParteFisicaId = :intParteFisicaId and intParteId = :intParteId");

// The public body's level, replaced on each save.
const QString kSqlApagarPerfilOrgao =
    QStringLiteral("delete from tblPartePerfil where intParteId = :intParteId");

// The public body's level.
const QString kSqlInserirPerfilOrgao = QStringLiteral(
    "insert into tblPartePerfil (intParteId, bolPerfil) values (:intParteId, :bolPerfil)");

// How many case links of any district a party has.
const QString kSqlProcessosDaParte = QStringLiteral(
    "select count(intProcessoParteId) as totalProcesso from tblProcessoParte\n"
    " where intParteId = :intParteId");

// A document of the party.
const QString kSqlInserirDocumento = QStringLiteral(
    "insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento,\n"
    "                               strOrgaoExpedidor, dtaEmissaoDocumento)\n"
    "values (:intParteId, :intTipoDocumentoId, :strNumeroDocumento, :strOrgaoExpedidor,\n"
    "        :dtaEmissaoDocumento)");

// One document of the party.
const QString kSqlApagarDocumento = QStringLiteral(
    "delete from tblpartedocumento where intpartedocumentoid = :intParteDocumentoId");

// A nickname of a natural person.
const QString kSqlInserirAlcunha = QStringLiteral(
    "insert into tblParteFisicaAlcunha (strParteFisicaAlcunha, intParteFisicaId)\n"
    "values (:strParteFisicaAlcunha, :intParteFisicaId)");

// One nickname.
const QString kSqlApagarAlcunha =
    QStringLiteral("delete from tblParteFisicaAlcunha where intParteFisicaAlcunhaId = :id");

// A physical trait of a natural person.
const QString kSqlInserirCaracteristica = QStringLiteral(
    "insert into tblParteFisicaCaracteristica\n"
    "    (strParteFisicaCaracteristica, intParteFisicaId, intTipoCaracteristicaFisicaId)\n"
    "values (:strParteFisicaCaracteristica, :intParteFisicaId, :intTipoCaracteristicaFisicaId)");

// One physical trait.
const QString kSqlApagarCaracteristica = QStringLiteral(
    " DELETE FROM tblParteFisicaCaracteristica  WHERE  intParteFisicaCaracteristicaId = :id");

// A party's own row; "--NOME" takes kFragmentoNomeParte when the name may
// be changed.
const QString kSqlAlterarParte = QStringLiteral(
    "update tblParte set strEndereco = :strEndereco, strComplemento = :strComplemento,\n"
    "       strBairro = :strBairro, strCEP = :strCEP, intMunicipioId = :intMunicipioId,\n"
    "       strFoneResidencial = :strFoneResidencial, strFoneComercial = :strFoneComercial,\n"
    "       strCelular = :strCelular, strFax = :strFax, strEmail = :strEmail,\n"
    "--NOME\n"
    "       intTipoParteId = :intTipoParteId\n"
    " where intParteId = :intParteId");
const QString kFragmentoNomeParte = QStringLiteral("       strParte = :strParte,\n");
const QString kMarcaNomeParte = QStringLiteral("--NOME\n");

// A party and everything that hangs on it, in this order.
const QStringList kSqlApagarParte{
    QStringLiteral(
        "delete from tblParteFisicaAlcunha where intParteFisicaId in\n"
        "   (select intParteFisicaId from tblParteFisica where intParteId = :intParteId)"),
    QStringLiteral(
        "delete from tblParteFisicaCaracteristica where intParteFisicaId in\n"
        "   (select intParteFisicaId from tblParteFisica where intParteId = :intParteId)"),
    QStringLiteral("delete from tblParteFisica where intParteId = :intParteId"),
    QStringLiteral("delete from tblParteJuridica where intParteId = :intParteId"),
    QStringLiteral("delete from tblParteDocumento where intParteId = :intParteId"),
    QStringLiteral("delete from tblPartePerfil where intParteId = :intParteId"),
    QStringLiteral("delete from tblParte where intParteId = :intParteId")};

// The reference lists the register reads when no cache module exists.
struct ListaReferencia {
    DataSetMemoria TdmXML::*cache;
    const char* sql;
};

const ListaReferencia kListasReferencia[] = {
    {&TdmXML::cdsXMLProfissao,
     "select intProfissaoId, strProfissao from tblProfissao order by strProfissao"},
    {&TdmXML::cdsXMLNacionalidade,
     "select intNacionalidadeId, strNacionalidade from tblNacionalidade order by strNacionalidade"},
    {&TdmXML::cdsXMLEstadoCivil,
     "select intEstadoCivilId, strEstadoCivil from tblEstadoCivil order by strEstadoCivil"},
    {&TdmXML::cdsXMLGrauInstrucao,
     "select intGrauInstrucaoId, strGrauInstrucao from tblGrauInstrucao order by strGrauInstrucao"},
    {&TdmXML::cdsXMLTipoDocumento,
     "select intTipoDocumentoId, strTipoDocumento, strSiglaDocumento from tblTipoDocumento order "
     "by intTipoDocumentoId"},
    {&TdmXML::cdsXMLMunicipio,
     "select m.intMunicipioId, m.strMunicipio, u.strSigla, m.intTipoComarcaId from tblMunicipio m"
     " join tblUF u on u.intUFId = m.intUFId where m.intTipoComarcaId = 1 or m.intTipoComarcaId is "
     "null"
     " order by m.strMunicipio"},
};

TwwDBLookupCombo* Lookup(QWidget* pai, const QString& nome, const QString& chave,
                         const QStringList& colunas) {
    auto* lista = new TwwDBLookupCombo(pai, nome);
    lista->LookupField = chave;
    lista->Selected = colunas;
    return lista;
}

// The code line's captions are bold.
QLabel* Negrito(QLabel* rotulo) {
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

// The text of a masked edit without its mask's blank places; empty when no
// character was typed.
QString TextoDigitado(const QLineEdit* edit) {
    const QString texto = edit->text();
    static const QRegularExpression soSeparadores(QStringLiteral("^[\\s/.\\-]*$"));
    return soSeparadores.match(texto).hasMatch() ? QString() : texto.trimmed();
}

// An edit's text as a statement takes it: NULL when empty.
QVariant TextoOuNulo(const QString& texto) {
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

// A lookup's value: NULL when none (or the "none chosen" value 0) is chosen.
QVariant IdOuNulo(const TwwDBLookupCombo* lista) {
    bool ok = false;
    const int id = lista->LookupValue().toInt(&ok);
    return ok && id > 0 ? QVariant(id) : QVariant();
}

// Runs a write of several statements in one transaction on the shared
// connection: committed when the writer returns, rolled back when it throws.
template <typename Escrita>
void EmTransacao(Conexao& conexao, Escrita escrita) {
    Transacao transacao(conexao);
    escrita();
    transacao.Confirmar();
}

}  // namespace

// ---------------------------------------------------------------- TRecParte

QString TRecParte::RemoverMascara(const QString& texto) {
    return LimparDocumento(texto);
}

void TRecParte::SetCPF(const QString& numero) {
    const QString d = RemoverMascara(numero);
    Documento = d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
    PessoaJuridica = false;
}

void TRecParte::SetCNPJ(const QString& numero) {
    const QString d = RemoverMascara(numero);
    Documento = d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' +
                d.mid(12, 2);
    PessoaJuridica = true;
}

// ---------------------------------------------------------------- the form

QString TFormCadastrarParte::TextoSqlLista() {
    return kSqlListaPartes;
}

TFormCadastrarParte::TFormCadastrarParte(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Cadastrar Parte"));
    Titulo->setText(QStringLiteral("Cadastrar  Parte"));
    Conexao& conexao = Sessao().Conexao;

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* linhaCodigo = new QHBoxLayout;
    lblCodigo =
        Negrito(Rotulo(AreaCliente, QStringLiteral("lblCodigo"), QStringLiteral("Código:")));
    lblIdParte = Negrito(Rotulo(AreaCliente, QStringLiteral("lblIdParte"), {}));
    intParteId = new TwwDBEdit(AreaCliente, QStringLiteral("intParteId"));
    intParteJuridicaId = new TwwDBEdit(AreaCliente, QStringLiteral("intParteJuridicaId"));
    intParteFisica = new TwwDBEdit(AreaCliente, QStringLiteral("intParteFisica"));
    for (TwwDBEdit* oculto : {intParteId, intParteJuridicaId, intParteFisica}) oculto->hide();
    linhaCodigo->addWidget(lblCodigo);
    linhaCodigo->addWidget(lblIdParte);
    linhaCodigo->addStretch();
    auto* aviso = Rotulo(AreaCliente, QStringLiteral("lblAviso"),
                         QStringLiteral("AVISO: campos em negrito são obrigatórios "));
    linhaCodigo->addWidget(aviso);
    layout->addLayout(linhaCodigo);

    PageControl1 = new QTabWidget(AreaCliente);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsDadosParte = new QWidget;
    tsDadosParte->setObjectName(QStringLiteral("tsDadosParte"));
    tsComplemento = new QWidget;
    tsComplemento->setObjectName(QStringLiteral("tsComplemento"));
    PageControl1->addTab(tsDadosParte, QStringLiteral("Dados da Parte"));
    PageControl1->addTab(tsComplemento, QStringLiteral("Complemento"));
    layout->addWidget(PageControl1);

    // ---- party data
    auto* dados = new QGridLayout(tsDadosParte);
    QWidget* t = tsDadosParte;
    const QStringList colunasMunicipio{QStringLiteral("strMunicipio\t30\tMunicípio"),
                                       QStringLiteral("strSigla\t4\tUF")};
    strParte = new TwwDBEdit(t, QStringLiteral("strParte"));
    strEndereco = new TwwDBEdit(t, QStringLiteral("strEndereco"));
    strComplemento = new TwwDBEdit(t, QStringLiteral("strComplemento"));
    strBairro = new TwwDBEdit(t, QStringLiteral("strBairro"));
    strCEP = new TMaskEdit(t, QStringLiteral("strCEP"));
    strCEP->SetEditMask(QStringLiteral("99999-999"));
    intMunicipioId = Lookup(t, QStringLiteral("intMunicipioId"), QStringLiteral("intMunicipioId"),
                            colunasMunicipio);
    strFoneResidencial = new TwwDBEdit(t, QStringLiteral("strFoneResidencial"));
    strFoneComercial = new TwwDBEdit(t, QStringLiteral("strFoneComercial"));
    strCelular = new TwwDBEdit(t, QStringLiteral("strCelular"));
    strFax = new TwwDBEdit(t, QStringLiteral("strFax"));
    strEmail = new TwwDBEdit(t, QStringLiteral("strEmail"));
    lblNomeFantasia =
        Rotulo(t, QStringLiteral("lblNomeFantasia"), QStringLiteral("Nome Fantasia:"));
    strNomeFantasia = new TwwDBEdit(t, QStringLiteral("strNomeFantasia"));
    intTipoParteId = new TwwRadioGroup(t, QStringLiteral("intTipoParteId"));
    intTipoParteId->SetItems({QStringLiteral("Pessoa Física"), QStringLiteral("Pessoa Jurídica"),
                              QStringLiteral("Órgão Governamental")});
    intTipoParteId->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    lblTipoOrgao = Rotulo(t, QStringLiteral("lblTipoOrgao"), QStringLiteral("Tipo Órgão:"));
    bolPerfil = new TwwRadioGroup(t, QStringLiteral("bolPerfil"));
    bolPerfil->Tag = 1;
    bolPerfil->SetItems(
        {QStringLiteral("Municipal"), QStringLiteral("Estadual"), QStringLiteral("Federal")});
    bolPerfil->SetValues({QStringLiteral("M"), QStringLiteral("E"), QStringLiteral("F")});

    int linha = 0;
    // The captions of the required fields turn bold when they are declared below.
    const auto campo = [&](const QString& rotulo, QWidget* controle) {
        dados->addWidget(Rotulo(t, {}, rotulo), linha, 0);
        dados->addWidget(controle, linha++, 1);
    };
    campo(QStringLiteral("Nome Completo *:"), strParte);
    campo(QStringLiteral("Endereço:"), strEndereco);
    campo(QStringLiteral("Complemento:"), strComplemento);
    campo(QStringLiteral("Bairro:"), strBairro);
    campo(QStringLiteral("CEP:"), strCEP);
    campo(QStringLiteral("Município *:"), intMunicipioId);
    campo(QStringLiteral("Fone Residencial:"), strFoneResidencial);
    campo(QStringLiteral("Fone Comercial:"), strFoneComercial);
    campo(QStringLiteral("Celular:"), strCelular);
    campo(QStringLiteral("Fax:"), strFax);
    campo(QStringLiteral("E-mail:"), strEmail);
    dados->addWidget(lblNomeFantasia, linha, 0);
    dados->addWidget(strNomeFantasia, linha++, 1);
    dados->addWidget(intTipoParteId, linha, 0);
    dados->addWidget(lblTipoOrgao, linha, 1);
    dados->addWidget(bolPerfil, linha++, 2);
    CamposObrigatorios.Declarar({{strParte, kParteSemNome, tsDadosParte},
                                 {intMunicipioId, kParteSemMunicipio, tsDadosParte}});

    gbPessoaFisica = new QGroupBox(QStringLiteral("Informaçôes sobre Pessoa Física"), t);
    gbPessoaFisica->setObjectName(QStringLiteral("gbPessoaFisica"));
    auto* fisica = new QGridLayout(gbPessoaFisica);
    QWidget* g = gbPessoaFisica;
    strPai = new TwwDBEdit(g, QStringLiteral("strPai"));
    strMae = new TwwDBEdit(g, QStringLiteral("strMae"));
    strResponsavel = new TwwDBEdit(g, QStringLiteral("strResponsavel"));
    dtaNascimento = new TMaskEdit(g, QStringLiteral("dtaNascimento"));
    intProfissaoId = Lookup(g, QStringLiteral("intProfissaoId"), QStringLiteral("intProfissaoId"),
                            {QStringLiteral("strProfissao\t30\tProfissão")});
    intNacionalidadeId =
        Lookup(g, QStringLiteral("intNacionalidadeId"), QStringLiteral("intNacionalidadeId"),
               {QStringLiteral("strNacionalidade\t30\tNacionalidade")});
    intMunicipioNaturalidadeId = Lookup(g, QStringLiteral("intMunicipioNaturalidadeId"),
                                        QStringLiteral("intMunicipioId"), colunasMunicipio);
    bolSexo = new TwwRadioGroup(g, QStringLiteral("bolSexo"), QStringLiteral("Sexo *"));
    bolSexo->SetItems({QStringLiteral("Masculino"), QStringLiteral("Feminino")});
    bolSexo->SetValues({QStringLiteral("M"), QStringLiteral("F")});
    intEstadoCivilId =
        Lookup(g, QStringLiteral("intEstadoCivilId"), QStringLiteral("intEstadoCivilId"),
               {QStringLiteral("strEstadoCivil\t30\tEstado Civil")});
    intGrauInstrucaoId =
        Lookup(g, QStringLiteral("intGrauInstrucaoId"), QStringLiteral("intGrauInstrucaoId"),
               {QStringLiteral("strGrauInstrucao\t30\tGrau de Instrução")});
    strLocalTrabalho = new TwwDBEdit(g, QStringLiteral("strLocalTrabalho"));
    int lf = 0;
    const auto campoFisica = [&](const QString& rotulo, QWidget* controle) {
        fisica->addWidget(Rotulo(g, {}, rotulo), lf, 0);
        fisica->addWidget(controle, lf++, 1);
    };
    campoFisica(QStringLiteral("Pai:"), strPai);
    campoFisica(QStringLiteral("Mãe:"), strMae);
    campoFisica(QStringLiteral("Responsável:"), strResponsavel);
    campoFisica(QStringLiteral("Data Nascimento:"), dtaNascimento);
    campoFisica(QStringLiteral("Profissão:"), intProfissaoId);
    campoFisica(QStringLiteral("Nacionalidade:"), intNacionalidadeId);
    campoFisica(QStringLiteral("Naturalidade:"), intMunicipioNaturalidadeId);
    fisica->addWidget(bolSexo, lf++, 1);
    // Required of a person only: the rule of the register refuses it, the caption says it.
    TCamposObrigatorios::MarcarObrigatorio(bolSexo);
    campoFisica(QStringLiteral("Estado Civil:"), intEstadoCivilId);
    campoFisica(QStringLiteral("Grau de Instrução:"), intGrauInstrucaoId);
    campoFisica(QStringLiteral("Local de Trabalho:"), strLocalTrabalho);
    dados->addWidget(gbPessoaFisica, linha++, 0, 1, 3);

    // ---- documents
    gbDocumentos = new QGroupBox(QStringLiteral("Documentos"), t);
    gbDocumentos->setObjectName(QStringLiteral("gbDocumentos"));
    auto* docs = new QGridLayout(gbDocumentos);
    intTipoDocumentoId = Lookup(gbDocumentos, QStringLiteral("intTipoDocumentoId"),
                                QStringLiteral("intTipoDocumentoId"),
                                {QStringLiteral("strTipoDocumento\t30\tTipo Documento")});
    strNumeroDocumento = new TMaskEdit(gbDocumentos, QStringLiteral("strNumeroDocumento"));
    dtaEmissaoDocumento = new TMaskEdit(gbDocumentos, QStringLiteral("dtaEmissaoDocumento"));
    dtaEmissaoDocumento->SetEditMask(QStringLiteral("99/99/9999"));
    strOrgaoExpedidor = new TwwDBEdit(gbDocumentos, QStringLiteral("strOrgaoExpedidor"));
    for (ControleDados* entrada : std::initializer_list<ControleDados*>{
             intTipoDocumentoId, strNumeroDocumento, dtaEmissaoDocumento, strOrgaoExpedidor})
        entrada->Tag = 1;
    btnInserirDocumento = BotaoFerramenta(gbDocumentos, QStringLiteral("btnInserirDocumento"),
                                          QStringLiteral("+"), QStringLiteral("Inserir Parâmetro"));
    btnApagarDocumento = BotaoFerramenta(gbDocumentos, QStringLiteral("btnApagarDocumento"),
                                         QStringLiteral("-"), QStringLiteral("Limpar"));
    docs->addWidget(Rotulo(gbDocumentos, {}, QStringLiteral("Tipo Documento:")), 0, 0);
    docs->addWidget(intTipoDocumentoId, 1, 0);
    docs->addWidget(Rotulo(gbDocumentos, {}, QStringLiteral("Número Documento:")), 0, 1);
    docs->addWidget(strNumeroDocumento, 1, 1);
    docs->addWidget(Rotulo(gbDocumentos, {}, QStringLiteral("Data Emissão:")), 0, 2);
    docs->addWidget(dtaEmissaoDocumento, 1, 2);
    docs->addWidget(Rotulo(gbDocumentos, {}, QStringLiteral("Órgão Expedidor:")), 0, 3);
    docs->addWidget(strOrgaoExpedidor, 1, 3);
    docs->addWidget(btnInserirDocumento, 1, 4);
    docs->addWidget(btnApagarDocumento, 1, 5);
    grdDocumentos = new TwwDBGrid(gbDocumentos, QStringLiteral("grdDocumentos"));
    grdDocumentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDocumentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    docs->addWidget(grdDocumentos, 2, 0, 1, 6);
    dados->addWidget(gbDocumentos, linha++, 0, 1, 3);

    // ---- aliases and traits
    auto* complemento = new QVBoxLayout(tsComplemento);
    gbAlcunhas = new QGroupBox(QStringLiteral(" Alcunhas "), tsComplemento);
    gbAlcunhas->setObjectName(QStringLiteral("gbAlcunhas"));
    auto* alcunhas = new QGridLayout(gbAlcunhas);
    strParteFisicaAlcunha = new TwwDBEdit(gbAlcunhas, QStringLiteral("strParteFisicaAlcunha"));
    strParteFisicaAlcunha->Tag = 1;
    btnInserirAlcunha = BotaoFerramenta(gbAlcunhas, QStringLiteral("btnInserirAlcunha"),
                                        QStringLiteral("+"), QStringLiteral("Inserir Parâmetro"));
    btnApagarAlcunha = BotaoFerramenta(gbAlcunhas, QStringLiteral("btnApagarAlcunha"),
                                       QStringLiteral("-"), QStringLiteral("Limpar"));
    grdAlcunhas = new TwwDBGrid(gbAlcunhas, QStringLiteral("grdAlcunhas"));
    grdAlcunhas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAlcunhas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    alcunhas->addWidget(Rotulo(gbAlcunhas, {}, QStringLiteral("Alcunha:")), 0, 0);
    alcunhas->addWidget(strParteFisicaAlcunha, 0, 1);
    alcunhas->addWidget(btnInserirAlcunha, 0, 2);
    alcunhas->addWidget(btnApagarAlcunha, 0, 3);
    alcunhas->addWidget(grdAlcunhas, 1, 0, 1, 4);
    complemento->addWidget(gbAlcunhas);

    gbCaracteristicas = new QGroupBox(QStringLiteral(" Características Físicas "), tsComplemento);
    gbCaracteristicas->setObjectName(QStringLiteral("gbCaracteristicas"));
    auto* tracos = new QGridLayout(gbCaracteristicas);
    intGrupoCaracteristicaFisicaId =
        Lookup(gbCaracteristicas, QStringLiteral("intGrupoCaracteristicaFisicaId"),
               QStringLiteral("intGrupoCaracteristicaFisicaId"),
               {QStringLiteral("StrGrupoCaracteristicaFisica\t30\tTipo")});
    intTipoCaracteristicaFisicaId =
        Lookup(gbCaracteristicas, QStringLiteral("intTipoCaracteristicaFisicaId"),
               QStringLiteral("intTipoCaracteristicaFisicaId"),
               {QStringLiteral("StrTipoCaracteristicaFisica\t30\tCaracterística")});
    strParteFisicaCaracteristica =
        new TwwDBEdit(gbCaracteristicas, QStringLiteral("strParteFisicaCaracteristica"));
    for (ControleDados* entrada : std::initializer_list<ControleDados*>{
             intGrupoCaracteristicaFisicaId, intTipoCaracteristicaFisicaId,
             strParteFisicaCaracteristica})
        entrada->Tag = 1;
    intTipoCaracteristicaFisicaId->setEnabled(false);
    btnInserirCaracteristica =
        BotaoFerramenta(gbCaracteristicas, QStringLiteral("btnInserirCaracteristica"),
                        QStringLiteral("+"), QStringLiteral("Inserir Parâmetro"));
    btnApagarCaracteristica =
        BotaoFerramenta(gbCaracteristicas, QStringLiteral("btnApagarCaracteristica"),
                        QStringLiteral("-"), QStringLiteral("Limpar"));
    grdCaracteristicas = new TwwDBGrid(gbCaracteristicas, QStringLiteral("grdCaracteristicas"));
    grdCaracteristicas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCaracteristicas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tracos->addWidget(Rotulo(gbCaracteristicas, {}, QStringLiteral("Tipo:")), 0, 0);
    tracos->addWidget(intGrupoCaracteristicaFisicaId, 1, 0);
    tracos->addWidget(Rotulo(gbCaracteristicas, {}, QStringLiteral("Característica:")), 0, 1);
    tracos->addWidget(intTipoCaracteristicaFisicaId, 1, 1);
    tracos->addWidget(Rotulo(gbCaracteristicas, {}, QStringLiteral("Obsrvação:")), 0, 2);
    tracos->addWidget(strParteFisicaCaracteristica, 1, 2);
    tracos->addWidget(btnInserirCaracteristica, 1, 3);
    tracos->addWidget(btnApagarCaracteristica, 1, 4);
    tracos->addWidget(grdCaracteristicas, 2, 0, 1, 5);
    complemento->addWidget(gbCaracteristicas);

    // ---- queries
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(TextoSqlLista());
    SqlNaturalidade =
        new TADOQuery(this, QStringLiteral("SqlNaturalidade"), conexao, kSqlNaturalidade);
    SqlNaturalidade->AfterOpen = [this](TADOQuery& q) {
        intMunicipioNaturalidadeId->DefinirConsulta(q);
    };
    SqlDocumentos = new TADOQuery(this, QStringLiteral("SqlDocumentos"), conexao, kSqlDocumentos);
    dsDocumentos = new TDataSource(this, QStringLiteral("dsDocumentos"), SqlDocumentos);
    SqlAlcunhas = new TADOQuery(this, QStringLiteral("SqlAlcunhas"), conexao, kSqlAlcunhas);
    dsAlcunhas = new TDataSource(this, QStringLiteral("dsAlcunhas"), SqlAlcunhas);
    SqlCaracteristicas =
        new TADOQuery(this, QStringLiteral("SqlCaracteristicas"), conexao, kSqlCaracteristicas);
    dsCaracteristicas =
        new TDataSource(this, QStringLiteral("dsCaracteristicas"), SqlCaracteristicas);
    SqlGruposLivres =
        new TADOQuery(this, QStringLiteral("SqlGruposLivres"), conexao, kSqlGruposLivres);
    SqlTiposCaracteristica = new TADOQuery(this, QStringLiteral("SqlTiposCaracteristica"), conexao,
                                           kSqlTiposCaracteristica);
    for (TADOQuery* q :
         {SqlDocumentos, SqlAlcunhas, SqlCaracteristicas, SqlGruposLivres, SqlTiposCaracteristica})
        q->Tag = 1;

    grdDocumentos->SetSelected({QStringLiteral("strTipoDocumento\t30\tTipo"),
                                QStringLiteral("strNumeroDocumento\t20\tNúmero"),
                                QStringLiteral("dtaEmissaoDocumento\t12\tData Emissão"),
                                QStringLiteral("strOrgaoExpedidor\t20\tÓrgao Expedidor")});
    grdDocumentos->SetDataSource(dsDocumentos);
    grdAlcunhas->SetSelected({QStringLiteral("strParteFisicaAlcunha\t40\tAlcunha")});
    grdAlcunhas->SetDataSource(dsAlcunhas);
    grdCaracteristicas->SetSelected(
        {QStringLiteral("StrGrupoCaracteristicaFisica\t20\tTipo"),
         QStringLiteral("StrTipoCaracteristicaFisica\t20\tCaracterística"),
         QStringLiteral("strParteFisicaCaracteristica\t40\tObservação")});
    grdCaracteristicas->SetDataSource(dsCaracteristicas);

    // The "&Local." button offers the search by name and by surname.
    auto* menuLocalizar = new QMenu(Localizar);
    menuLocalizar->setObjectName(QStringLiteral("PopupLocalizar"));
    menuLocalizar->addAction(QStringLiteral("Nome"), this, [this] { Pesquisar(false); });
    menuLocalizar->addAction(QStringLiteral("Sobrenome"), this, [this] { Pesquisar(true); });
    Localizar->setMenu(menuLocalizar);
    Localizar->setPopupMode(QToolButton::MenuButtonPopup);

    connect(intParteId, &QLineEdit::textChanged, lblIdParte, &QLabel::setText);
    for (QAbstractButton* botao : intTipoParteId->findChildren<QAbstractButton*>())
        connect(botao, &QAbstractButton::clicked, this, [this] { intTipoParteIdClick(); });
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int indice) { PageControl1Change(indice); });
    connect(btnInserirDocumento, &QToolButton::clicked, this,
            [this] { btnInserirDocumentoClick(); });
    connect(btnApagarDocumento, &QToolButton::clicked, this, [this] { btnApagarDocumentoClick(); });
    connect(btnInserirAlcunha, &QToolButton::clicked, this, [this] { btnInserirAlcunhaClick(); });
    connect(btnApagarAlcunha, &QToolButton::clicked, this, [this] { btnApagarAlcunhaClick(); });
    connect(intGrupoCaracteristicaFisicaId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intGrupoCaracteristicaFisicaIdChange(); });
    connect(btnInserirCaracteristica, &QToolButton::clicked, this,
            [this] { btnInserirCaracteristicaClick(); });
    connect(btnApagarCaracteristica, &QToolButton::clicked, this,
            [this] { btnApagarCaracteristicaClick(); });
    connect(intTipoDocumentoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this](const QString& valor) { AplicarMascaraGrid(valor.toInt()); });

    // No entry takes more than the column it is saved to stores.
    LimitarPelasColunas(
        this, QStringLiteral("tblParte"),
        {"strParte", "strEndereco", "strComplemento", "strBairro", "strCEP", "strFoneResidencial",
         "strFoneComercial", "strCelular", "strFax", "strEmail"});
    LimitarPelasColunas(this, QStringLiteral("tblParteFisica"),
                        {"strPai", "strMae", "strResponsavel", "strLocalTrabalho"});
    LimitarPelasColunas(this, QStringLiteral("tblParteJuridica"), {"strNomeFantasia"});
    LimitarPelasColunas(this, QStringLiteral("tblParteDocumento"), {"strOrgaoExpedidor"});
    LimitarPelaColuna(strNumeroDocumento, QStringLiteral("tblParteDocumento"),
                      QStringLiteral("strDocumento"));
    LimitarPelasColunas(this, QStringLiteral("tblParteFisicaAlcunha"), {"strParteFisicaAlcunha"});
    LimitarPelasColunas(this, QStringLiteral("tblParteFisicaCaracteristica"),
                        {"strParteFisicaCaracteristica"});
}

// ---------------------------------------------------------------- life

void TFormCadastrarParte::FormCreate() {
    TFormBasico::FormCreate();
    CampoChave = intParteId;
    CampoLocalizar = QStringLiteral("strParte");
    PrepararListasReferencia();
    NomePredefinido = false;
    ParteIdInicial = 0;
}

void TFormCadastrarParte::PrepararListasReferencia() {
    // The cache module exists once the security step ran; before it (and in a
    // register opened on its own connection) the lists come from the server.
    TwwDBLookupCombo* destinos[] = {intProfissaoId,     intNacionalidadeId, intEstadoCivilId,
                                    intGrauInstrucaoId, intTipoDocumentoId, intMunicipioId};
    TdmXML* cache = dmXML();
    for (size_t i = 0; i < std::size(kListasReferencia); ++i) {
        if (cache) {
            DataSetMemoria& dados = cache->*(kListasReferencia[i].cache);
            const bool municipio = destinos[i] == intMunicipioId;
            cache->FiltrarLookup(
                destinos[i], dados,
                municipio ? QStringLiteral("intTipoComarcaId = 1 or intTipoComarcaId is null")
                          : QString());
        } else {
            Query lista(Sessao().Conexao, QString::fromUtf8(kListasReferencia[i].sql));
            lista.Open();
            destinos[i]->DefinirConsulta(lista);
        }
    }
}

void TFormCadastrarParte::FormShow() {
    TFormBasico::FormShow();
    PageControl1->setTabVisible(PageControl1->indexOf(tsComplemento), false);
    PageControl1->setCurrentWidget(tsDadosParte);
    if (!intParteId->text().isEmpty()) {
        strParte->setEnabled(PermiteAlterarCadastro);
        if (!SqlPrincipal->Active()) {
            SqlPrincipal->setSql(kSqlUmaParte);
            SqlPrincipal->ParamByName("intParteId") = intParteId->text().toInt();
            SqlPrincipal->Open();
        }
        intTipoParteId->setEnabled(false);
        bolPerfil->setEnabled(false);
        gbDocumentos->show();
        Inserir->setEnabled(PermiteAlterarCadastro);
        Salvar->setEnabled(true);
        Apagar->setVisible(PermiteAlterarCadastro);
        Apagar->setText(QStringLiteral("&Apagar"));
        Apagar->setEnabled(true);
        Localizar->setEnabled(false);
        Fechar->setEnabled(true);
        if (!SqlPrincipal->IsEmpty() && ParteIdInicial > 0)
            SqlPrincipal->Locate("intParteId", ParteIdInicial);
        AutoNavegar();
        TravarEdicao();
        return;
    }
    ComandoPesquisaParte = SqlPrincipal->Sql();
    const int lembrado = ParteIdInicial;
    InserirClick();
    intTipoParteId->SetValue(QStringLiteral("1"));
    intTipoParteIdClick();
    Fechar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Cancelar"));
    Apagar->setEnabled(false);
    if (!NomeInicial.isEmpty()) strParte->setText(NomeInicial);
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty() && lembrado > 0 &&
        SqlPrincipal->Locate("intParteId", lembrado))
        MostrarModoExistente();
    TravarEdicao();
}

void TFormCadastrarParte::TravarEdicao() {
    if (!SomenteConsulta) return;
    PermiteAlterarCadastro = false;
    for (QToolButton* comando :
         {Inserir, Salvar, Apagar, btnInserirDocumento, btnApagarDocumento, btnInserirAlcunha,
          btnApagarAlcunha, btnInserirCaracteristica, btnApagarCaracteristica})
        comando->setEnabled(false);
    for (QLineEdit* entrada : AreaCliente->findChildren<QLineEdit*>()) entrada->setReadOnly(true);
    for (QComboBox* lista : AreaCliente->findChildren<QComboBox*>()) lista->setEnabled(false);
    for (TwwRadioGroup* grupo : AreaCliente->findChildren<TwwRadioGroup*>())
        grupo->setEnabled(false);
}

void TFormCadastrarParte::FormClose(TCloseAction& Action) {
    TFormBasico::FormClose(Action);
    LimparNomeParte();
    ParteIdInicial = 0;
}

// ---------------------------------------------------------------- openers

void TFormCadastrarParte::SetParteId(int parteId) {
    ParteIdInicial = parteId;
}

void TFormCadastrarParte::SetNomeParte(const QString& nome) {
    NomeInicial = nome;
    NomePredefinido = true;
}

void TFormCadastrarParte::LimparNomeParte() {
    NomeInicial.clear();
}

void TFormCadastrarParte::ExibirParte() {
    if (ParteIdInicial < 1) {
        MensagemErro(QStringLiteral("Parte não informada"));
        return;
    }
    intParteId->setText(QString::number(ParteIdInicial));
    exec();
}

bool TFormCadastrarParte::CadastrarNovaParte() {
    intParteId->clear();
    exec();
    return IdDaParte() > 0;
}

int TFormCadastrarParte::IdDaParte() const {
    return intParteId->text().toInt();
}

std::unique_ptr<TRecParte> TFormCadastrarParte::ObterRecParte() {
    auto registro = std::make_unique<TRecParte>();
    registro->ParteId = IdDaParte();
    registro->Nome = strParte->text();
    const QString tipo = intTipoParteId->Value();
    registro->PessoaJuridica = tipo == QLatin1String("2");
    const int tipoDocumento = tipo == QLatin1String("1")   ? kDocumentoCPF
                              : tipo == QLatin1String("2") ? kDocumentoCNPJ
                                                           : 0;
    if (tipoDocumento == 0) return registro;
    Query documento(Sessao().Conexao, kSqlDocumentoDaParte);
    documento.ParamByName("intParteId") = registro->ParteId;
    documento.ParamByName("intTipoDocumentoId") = tipoDocumento;
    documento.Open();
    if (!documento.IsEmpty()) {
        const QString numero = documento.FieldByName("strDocumento").AsString();
        if (tipoDocumento == kDocumentoCPF)
            registro->SetCPF(numero);
        else
            registro->SetCNPJ(numero);
    }
    return registro;
}

// ---------------------------------------------------------------- modes

void TFormCadastrarParte::InserirClick() {
    ParteIdInicial = 0;
    TFormBasico::InserirClick();
    Localizar->setEnabled(true);
    intTipoParteId->SetValue(QStringLiteral("1"));
    for (TwwDBLookupCombo* lista : {intMunicipioId, intProfissaoId, intMunicipioNaturalidadeId,
                                    intNacionalidadeId, intEstadoCivilId, intGrauInstrucaoId})
        lista->SetLookupValue(QStringLiteral("0"));
    bolSexo->SetItemIndex(-1);
    bolPerfil->SetItemIndex(-1);
    gbDocumentos->hide();
    PageControl1->setTabVisible(PageControl1->indexOf(tsComplemento), false);
    Fechar->setEnabled(true);
    strParte->setEnabled(true);
    intTipoParteId->setEnabled(true);
    bolPerfil->setEnabled(true);
    SqlDocumentos->Close();
    SqlAlcunhas->Close();
    SqlCaracteristicas->Close();
    intTipoParteIdClick();
    strParte->setFocus();
    Apagar->setText(QStringLiteral("&Cancelar"));
    Apagar->setEnabled(false);
}

void TFormCadastrarParte::MostrarModoExistente() {
    strParte->setEnabled(PermiteAlterarCadastro);
    Apagar->setText(QStringLiteral("&Apagar"));
    Apagar->setVisible(PermiteAlterarCadastro);
    Apagar->setEnabled(PermiteAlterarCadastro);
    intTipoParteId->setEnabled(false);
    bolPerfil->setEnabled(false);
    gbDocumentos->show();
    Inserir->setEnabled(true);
    AutoNavegar();
}

void TFormCadastrarParte::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    AutoNavegar();
}

void TFormCadastrarParte::AutoNavegar() {
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) {
        vinculo::CarregarCampos(this, *SqlPrincipal);
        const QString tipo = SqlPrincipal->FieldByName("intTipoParteId").AsString();
        gbPessoaFisica->setVisible(tipo == QLatin1String("1"));
        lblNomeFantasia->setVisible(tipo != QLatin1String("1"));
        strNomeFantasia->setVisible(tipo != QLatin1String("1"));
        lblTipoOrgao->setVisible(tipo == QLatin1String("3"));
        bolPerfil->setVisible(tipo == QLatin1String("3"));
        bolPerfil->SetValue(SqlPrincipal->FieldByName("bolPerfil").AsString());
    }
    AbrirSubRegistros();
}

void TFormCadastrarParte::AbrirSubRegistros() {
    LerDocumentos();
    LerComplemento();
    PageControl1->setTabVisible(
        PageControl1->indexOf(tsComplemento),
        !intParteFisica->text().isEmpty() && intParteFisica->text() != QLatin1String("0"));
}

void TFormCadastrarParte::LerDocumentos() {
    SqlDocumentos->Close();
    if (IdDaParte() <= 0) return;
    SqlDocumentos->ParamByName("intParteId") = IdDaParte();
    SqlDocumentos->Open();
}

void TFormCadastrarParte::LerComplemento() {
    const int pessoa = intParteFisica->text().toInt();
    for (TADOQuery* q : {SqlAlcunhas, SqlCaracteristicas, SqlGruposLivres}) {
        q->Close();
        if (pessoa <= 0) continue;
        q->ParamByName("intParteFisicaId") = pessoa;
        q->Open();
    }
    if (SqlGruposLivres->Active())
        intGrupoCaracteristicaFisicaId->DefinirConsulta(*SqlGruposLivres);
    else
        intGrupoCaracteristicaFisicaId->DefinirLinhas({});
    intGrupoCaracteristicaFisicaId->SetLookupValue({});
}

void TFormCadastrarParte::intTipoParteIdClick() {
    const QString tipo = intTipoParteId->Value();
    lblNomeFantasia->setVisible(tipo == QLatin1String("2") || tipo == QLatin1String("3"));
    strNomeFantasia->setVisible(tipo == QLatin1String("2") || tipo == QLatin1String("3"));
    gbPessoaFisica->setVisible(tipo == QLatin1String("1"));
    lblTipoOrgao->setVisible(tipo == QLatin1String("3"));
    bolPerfil->setVisible(tipo == QLatin1String("3"));
    if (tipo == QLatin1String("3")) bolPerfil->SetItemIndex(-1);
}

void TFormCadastrarParte::PageControl1Change(int indice) {
    if (PageControl1->widget(indice) != tsComplemento) return;
    if (intParteId->text().isEmpty()) {
        if (Confirmar(QStringLiteral("Deseja salvar a parte?")))
            SalvarClick();
        else
            PageControl1->setCurrentWidget(tsDadosParte);
        return;
    }
    if (!SqlGruposLivres->Active()) LerComplemento();
}

// ---------------------------------------------------------------- search

void TFormCadastrarParte::LocalizarClick() {
    Pesquisar(false);
}

void TFormCadastrarParte::Pesquisar(bool sobrenome) {
    if (ComandoPesquisaParte.isEmpty()) ComandoPesquisaParte = TextoSqlLista();
    SqlPrincipal->setSql(ComandoPesquisaParte);
    auto dialogo = TFormModelo::Criar<TFormPesquisar>(this);
    dialogo->ComandoPesquisa = ComandoPesquisaParte;
    dialogo->FormChamador = this;
    dialogo->Titulo->setText(sobrenome ? QStringLiteral("Pesquisar pelo Sobrenome da Parte")
                                       : QStringLiteral("Pesquisar pelo Nome da Parte"));
    if (sobrenome) dialogo->Label1->setText(QStringLiteral("SOBRENOME:"));
    dialogo->wwDBGrid1->SetSelected({QStringLiteral("strParte\t100\tNome Parte"),
                                     QStringLiteral("strEndereco\t100\tEndereço"),
                                     QStringLiteral("strBairro\t50\tBairro")});
    dialogo->exec();
    dialogo.reset();
    strParte->setEnabled(PermiteAlterarCadastro);
    Apagar->setText(QStringLiteral("&Apagar"));
    Apagar->setVisible(PermiteAlterarCadastro);
    Apagar->setEnabled(PermiteAlterarCadastro);
    if (SqlPrincipal->Active()) {
        intTipoParteId->setEnabled(false);
        gbDocumentos->show();
        Inserir->setEnabled(true);
        AutoNavegar();
    }
}

// ---------------------------------------------------------------- saving

void TFormCadastrarParte::SalvarClick() {
    RestaurarCorCampos();
    DadosCadastroParte dados;
    dados.Nome = strParte->text();
    dados.TipoParte = intTipoParteId->Value().toInt();
    dados.SexoEscolhido = bolSexo->ItemIndex() >= 0;
    dados.TipoOrgaoEscolhido = bolPerfil->ItemIndex() >= 0;
    const QVariant municipio = IdOuNulo(intMunicipioId);
    if (!municipio.isNull()) dados.MunicipioId = municipio.toInt();
    dados.Nascimento = TextoDigitado(dtaNascimento);
    if (const std::optional<Recusa> recusa = RecusaCadastroParte(dados)) {
        MostrarRecusa(*recusa);
        return;
    }
    // The birth date is kept as the register writes it.
    if (dados.TipoParte == kPessoaFisica && !dados.Nascimento.isEmpty())
        dtaNascimento->setText(
            DataDigitada(dados.Nascimento).toString(QStringLiteral("dd/MM/yyyy")));
    if (!intParteId->text().isEmpty()) {
        if (AlterarParte()) BotoesAposSalvar();
        return;
    }
    if (IncluirParte()) BotoesAposSalvar();
}

void TFormCadastrarParte::MostrarRecusa(const Recusa& recusa) {
    // The rule gives the order of the refusals (the sex of a person comes before the
    // municipality); the required-field group paints and focuses the field it refuses.
    MostrarMensagemRecusa(recusa);
    if (recusa.Aba >= 0) PageControl1->setCurrentIndex(recusa.Aba);
    auto* controle = recusa.Controle.isEmpty() ? nullptr : findChild<QWidget*>(recusa.Controle);
    if (!controle) return;
    // The choice groups keep their colour; an entry is drawn refused.
    if (qobject_cast<TwwRadioGroup*>(controle))
        controle->setFocus();
    else
        CamposObrigatorios.Recusar(controle);
}

bool TFormCadastrarParte::IncluirParte() {
    TSessao& sessao = Sessao();
    const QString tipo = intTipoParteId->Value();
    const bool fisica = tipo == QLatin1String("1");
    const QString nascimento = TextoDigitado(dtaNascimento);
    Query cadastro(sessao.Conexao, kSqlCadastrarParte);
    cadastro.ParamByName("intTipoParteId") = tipo.toInt();
    cadastro.ParamByName("strParte") = strParte->text();
    cadastro.ParamByName("strEndereco") = TextoOuNulo(strEndereco->text());
    cadastro.ParamByName("strComplemento") = TextoOuNulo(strComplemento->text());
    cadastro.ParamByName("strBairro") = TextoOuNulo(strBairro->text());
    cadastro.ParamByName("strCEP") = TextoOuNulo(TextoDigitado(strCEP));
    cadastro.ParamByName("intMunicipioId") = IdOuNulo(intMunicipioId);
    cadastro.ParamByName("strFoneResidencial") = TextoOuNulo(strFoneResidencial->text());
    cadastro.ParamByName("strFoneComercial") = TextoOuNulo(strFoneComercial->text());
    cadastro.ParamByName("strCelular") = TextoOuNulo(strCelular->text());
    cadastro.ParamByName("strFax") = TextoOuNulo(strFax->text());
    cadastro.ParamByName("strEmail") = TextoOuNulo(strEmail->text());
    cadastro.ParamByName("strPai") = fisica ? TextoOuNulo(strPai->text()) : QVariant();
    cadastro.ParamByName("strMae") = fisica ? TextoOuNulo(strMae->text()) : QVariant();
    cadastro.ParamByName("strResponsavel") =
        fisica ? TextoOuNulo(strResponsavel->text()) : QVariant();
    cadastro.ParamByName("dtaNascimento") =
        fisica && !nascimento.isEmpty() ? QVariant(QDateTime(DataDigitada(nascimento), QTime(0, 0)))
                                        : QVariant();
    cadastro.ParamByName("dtaNascimento").DataType = TipoCampo::DataHora;
    cadastro.ParamByName("intEstadoCivilId") = fisica ? IdOuNulo(intEstadoCivilId) : QVariant();
    cadastro.ParamByName("intNacionalidadeId") = fisica ? IdOuNulo(intNacionalidadeId) : QVariant();
    cadastro.ParamByName("intProfissaoId") = fisica ? IdOuNulo(intProfissaoId) : QVariant();
    cadastro.ParamByName("intGrauInstrucaoId") = fisica ? IdOuNulo(intGrauInstrucaoId) : QVariant();
    cadastro.ParamByName("strLocalTrabalho") =
        fisica ? TextoOuNulo(strLocalTrabalho->text()) : QVariant();
    // Only a natural person has a sex.
    cadastro.ParamByName("bolSexo") = fisica ? QVariant(bolSexo->Value()) : QVariant();
    cadastro.ParamByName("intMunicipioNaturalidadeId") =
        fisica ? IdOuNulo(intMunicipioNaturalidadeId) : QVariant();
    cadastro.ParamByName("strNomeFantasia") =
        fisica ? QVariant() : TextoOuNulo(strNomeFantasia->text());
    cadastro.ParamByName("intUsuarioId") = sessao.UsuarioId;
    cadastro.ParamByName("bolPerfil") =
        tipo == QLatin1String("3") ? QVariant(bolPerfil->Value()) : QVariant();
    cadastro.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;

    int erro = 0;
    QString mensagem;
    int novoId = 0;
    try {
        // The procedure writes the party and its sub-record together; a
        // refusal or a failure leaves none of them.
        EmTransacao(sessao.Conexao, [&] {
            cadastro.Open();
            erro = cadastro.FieldByName("erro").AsInteger();
            mensagem = cadastro.FieldByName("msg").AsString();
            novoId = cadastro.FieldByName("intParteId").AsInteger();
            if (erro != 0 || novoId <= 0)
                throw ErroBanco(mensagem.isEmpty() ? QStringLiteral("Parte não cadastrada.")
                                                   : mensagem);
        });
    } catch (const ErroBanco& falha) {
        intParteId->clear();
        if (erro != 0)
            MensagemErro(mensagem);
        else
            MostrarFalha(falha);
        return false;
    }
    MensagemInformacao(QStringLiteral("Dados salvos com sucesso."));
    intParteId->setText(QString::number(novoId));

    Query linha(sessao.Conexao, fisica ? kSqlIdParteFisica : kSqlIdParteJuridica);
    linha.ParamByName("intParteId") = novoId;
    linha.Open();
    const QString subRegistro =
        linha.IsEmpty() ? QStringLiteral("0") : linha.FieldByName("id").AsString();
    if (fisica) {
        intParteFisica->setText(subRegistro);
        LerComplemento();
    } else {
        intParteJuridicaId->setText(subRegistro);
    }
    return true;
}

bool TFormCadastrarParte::AlterarParte() {
    TSessao& sessao = Sessao();
    const QString tipo = intTipoParteId->Value();
    const int parteId = IdDaParte();
    try {
        EmTransacao(sessao.Conexao, [&] {
            // The name is written only by those allowed to change it.
            QString alterar = kSqlAlterarParte;
            alterar.replace(kMarcaNomeParte,
                            PermiteAlterarCadastro ? kFragmentoNomeParte : QString());
            Query parte(sessao.Conexao, alterar);
            parte.ParamByName("strEndereco") = TextoOuNulo(strEndereco->text());
            parte.ParamByName("strComplemento") = TextoOuNulo(strComplemento->text());
            parte.ParamByName("strBairro") = TextoOuNulo(strBairro->text());
            parte.ParamByName("strCEP") = TextoOuNulo(TextoDigitado(strCEP));
            parte.ParamByName("intMunicipioId") = IdOuNulo(intMunicipioId);
            parte.ParamByName("strFoneResidencial") = TextoOuNulo(strFoneResidencial->text());
            parte.ParamByName("strFoneComercial") = TextoOuNulo(strFoneComercial->text());
            parte.ParamByName("strCelular") = TextoOuNulo(strCelular->text());
            parte.ParamByName("strFax") = TextoOuNulo(strFax->text());
            parte.ParamByName("strEmail") = TextoOuNulo(strEmail->text());
            if (PermiteAlterarCadastro) parte.ParamByName("strParte") = strParte->text();
            parte.ParamByName("intTipoParteId") = tipo.toInt();
            parte.ParamByName("intParteId") = parteId;
            parte.ExecSQL();

            if (tipo != QLatin1String("1")) {
                Query juridica(sessao.Conexao, kSqlAlterarParteJuridica);
                juridica.ParamByName("strNomeFantasia") = TextoOuNulo(strNomeFantasia->text());
                juridica.ParamByName("intParteJuridicaId") = intParteJuridicaId->text().toInt();
                juridica.ParamByName("intParteId") = parteId;
                juridica.ExecSQL();
                GravarPerfilOrgao(parteId);
            } else {
                const QString nascimento = TextoDigitado(dtaNascimento);
                Query fisica(sessao.Conexao, kSqlAlterarParteFisica);
                fisica.ParamByName("strPai") = TextoOuNulo(strPai->text());
                fisica.ParamByName("strMae") = TextoOuNulo(strMae->text());
                fisica.ParamByName("strResponsavel") = TextoOuNulo(strResponsavel->text());
                fisica.ParamByName("dtaNascimento") =
                    nascimento.isEmpty()
                        ? QVariant()
                        : QVariant(QDateTime(DataDigitada(nascimento), QTime(0, 0)));
                fisica.ParamByName("dtaNascimento").DataType = TipoCampo::DataHora;
                fisica.ParamByName("intEstadoCivilId") = IdOuNulo(intEstadoCivilId);
                fisica.ParamByName("intMunicipioNaturalidadeId") =
                    IdOuNulo(intMunicipioNaturalidadeId);
                fisica.ParamByName("intNacionalidadeId") = IdOuNulo(intNacionalidadeId);
                fisica.ParamByName("intProfissaoId") = IdOuNulo(intProfissaoId);
                fisica.ParamByName("intGrauInstrucaoId") = IdOuNulo(intGrauInstrucaoId);
                fisica.ParamByName("strLocalTrabalho") = TextoOuNulo(strLocalTrabalho->text());
                fisica.ParamByName("bolSexo") = bolSexo->Value();
                fisica.ParamByName("intParteFisicaId") = intParteFisica->text().toInt();
                fisica.ParamByName("intParteId") = parteId;
                fisica.ExecSQL();
            }
        });
    } catch (const ErroBanco& falha) {
        // The refusal says which field, in the clerk's words.
        MensagemErro(QStringLiteral("Erro ao salvar dados da parte.\r\r") + falha.mensagem());
        return false;
    }
    LerDocumentos();
    if (SqlPrincipal->Active()) {
        if (PermiteAlterarCadastro) {
            QString texto = SqlPrincipal->Sql();
            texto.replace(kMarcaFiltro, kFiltroParteSalva);
            SqlPrincipal->setSql(texto);
            SqlPrincipal->ParamByName("intParteIdSalvo") = parteId;
            SqlPrincipal->Open();
        } else {
            SqlPrincipal->Close();
            SqlPrincipal->Open();
            SqlPrincipal->Locate("intParteId", parteId);
        }
    }
    MensagemInformacao(QStringLiteral("Dados salvos com sucesso."));
    return true;
}

void TFormCadastrarParte::GravarPerfilOrgao(int parteId) {
    if (intTipoParteId->Value() != QLatin1String("3")) return;
    Conexao& conexao = Sessao().Conexao;
    Query apagar(conexao, kSqlApagarPerfilOrgao);
    apagar.ParamByName("intParteId") = parteId;
    apagar.ExecSQL();
    Query inserir(conexao, kSqlInserirPerfilOrgao);
    inserir.ParamByName("intParteId") = parteId;
    inserir.ParamByName("bolPerfil") = bolPerfil->Value();
    inserir.ExecSQL();
}

void TFormCadastrarParte::BotoesAposSalvar() {
    LerDocumentos();
    intTipoParteId->setEnabled(false);
    bolPerfil->setEnabled(false);
    gbDocumentos->show();
    PageControl1->setTabVisible(PageControl1->indexOf(tsComplemento),
                                intTipoParteId->Value() == QLatin1String("1"));
    PageControl1->setCurrentWidget(tsDadosParte);
    gbDocumentos->setFocus();
    Inserir->setEnabled(PermiteAlterarCadastro);
    Fechar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
    Apagar->setEnabled(PermiteAlterarCadastro);
    LimparNomeParte();
}

// ---------------------------------------------------------------- deleting

void TFormCadastrarParte::ApagarClick() {
    const int parteId = IdDaParte();
    if (!intParteId->text().isEmpty()) {
        // The register serves every district: a link anywhere keeps the party.
        Query vinculos(Sessao().Conexao, kSqlProcessosDaParte);
        vinculos.ParamByName("intParteId") = parteId;
        vinculos.Open();
        const int total = vinculos.FieldByName("totalProcesso").AsInteger();
        if (total > 0) {
            MensagemErro(QStringLiteral("A Parte não pode ser excluída! Ela já está vinculada a ") +
                         QString::number(total) + QStringLiteral(" processo(s)"));
            return;
        }
        if (Confirmar(QStringLiteral("Deseja apagar o registro!"))) {
            Conexao& conexao = Sessao().Conexao;
            try {
                EmTransacao(conexao, [&] {
                    for (const QString& instrucao : kSqlApagarParte) {
                        Query apagar(conexao, instrucao);
                        apagar.ParamByName("intParteId") = parteId;
                        apagar.ExecSQL();
                    }
                });
                intParteId->clear();
            } catch (const ErroBanco& falha) {
                MensagemErro(falha.mensagem());
                MensagemAviso(QStringLiteral("A Parte não pode ser excluída!"));
                return;
            }
        }
    } else {
        if (Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) CarregarCampos();
        if (SqlPrincipal->Active()) {
            SqlPrincipal->Close();
            SqlPrincipal->Open();
        }
        InserirClick();
    }
    Apagar->setText(QStringLiteral("&Cancelar"));
    Apagar->setEnabled(false);
    intTipoParteId->setEnabled(false);
    ParteIdInicial = 0;
}

// ---------------------------------------------------------------- documents

QString TFormCadastrarParte::RemoverMascara(const QString& numero, int tipoDocumento) {
    QString limpo = numero;
    limpo.remove(u'.');
    if (tipoDocumento == kDocumentoCPF || tipoDocumento == kDocumentoCNPJ) limpo.remove(u'-');
    if (tipoDocumento == kDocumentoCNPJ) limpo.remove(u'/');
    return limpo;
}

bool TFormCadastrarParte::ValidarCPFCNPJ(const QString& numero, int tipoDocumento) {
    static const QRegularExpression onzeDigitos(QStringLiteral("^\\d{11}$"));
    static const QRegularExpression quatorzeDigitos(QStringLiteral("^\\d{14}$"));
    if (tipoDocumento == kDocumentoCPF && !onzeDigitos.match(numero).hasMatch()) return false;
    if (tipoDocumento == kDocumentoCNPJ && !quatorzeDigitos.match(numero).hasMatch()) return false;
    if (tipoDocumento != kDocumentoCPF && tipoDocumento != kDocumentoCNPJ) return false;
    return ValidarDigitosCPFCNPJ(numero, tipoDocumento);
}

QString TFormCadastrarParte::NumeroDocumentoExibido(const QString& numero, int tipoDocumento) {
    if (tipoDocumento != kDocumentoCPF && tipoDocumento != kDocumentoCNPJ) return numero;
    if (numero.size() != 11 && numero.size() != 14) return numero;
    return FormatarCPFCNPJ(numero);
}

void TFormCadastrarParte::AplicarMascaraGrid(int tipoDocumento) {
    if (tipoDocumento == kDocumentoCPF)
        strNumeroDocumento->SetEditMask(QStringLiteral("000.000.000-00"));
    else if (tipoDocumento == kDocumentoCNPJ)
        strNumeroDocumento->SetEditMask(QStringLiteral("00.000.000/0000-00"));
    else
        strNumeroDocumento->SetEditMask(QString());
}

void TFormCadastrarParte::btnInserirDocumentoClick() {
    const int tipo = intTipoDocumentoId->LookupValue().toInt();
    if (tipo <= 0) {
        MensagemErro(QStringLiteral("Deve ser preenchido o tipo de documento."));
        intTipoDocumentoId->setFocus();
        return;
    }
    const QString digitado = TextoDigitado(strNumeroDocumento);
    if (digitado.isEmpty()) {
        MensagemErro(QStringLiteral("Deve ser preenchido o número do documento."));
        strNumeroDocumento->setFocus();
        return;
    }
    if (SqlDocumentos->Active() && SqlDocumentos->Locate("intTipoDocumentoId", tipo)) {
        MensagemErro(QStringLiteral(
            "Tipo de Documento já cadastrado, favor informar outro tipo de documento."));
        intTipoDocumentoId->setFocus();
        return;
    }
    const QString numero = RemoverMascara(digitado, tipo);
    if ((tipo == kDocumentoCPF || tipo == kDocumentoCNPJ) && !ValidarCPFCNPJ(numero, tipo)) {
        MensagemErro(QStringLiteral("CPF/CNPJ inválido ou escolha outro tipo de documento"));
        intTipoDocumentoId->setFocus();
        return;
    }
    const QString emissao = TextoDigitado(dtaEmissaoDocumento);
    const QDate dataEmissao = emissao.isEmpty() ? QDate() : DataDigitada(emissao);
    if (!emissao.isEmpty() && !dataEmissao.isValid()) {
        MensagemErro(QStringLiteral("Data Inválida!"));
        dtaEmissaoDocumento->setFocus();
        return;
    }
    Query inserir(Sessao().Conexao, kSqlInserirDocumento);
    inserir.ParamByName("intParteId") = IdDaParte();
    inserir.ParamByName("intTipoDocumentoId") = tipo;
    inserir.ParamByName("strNumeroDocumento") = numero;
    inserir.ParamByName("strOrgaoExpedidor") = TextoOuNulo(strOrgaoExpedidor->text());
    inserir.ParamByName("dtaEmissaoDocumento") =
        dataEmissao.isValid() ? QVariant(QDateTime(dataEmissao, QTime(0, 0))) : QVariant();
    inserir.ParamByName("dtaEmissaoDocumento").DataType = TipoCampo::DataHora;
    try {
        inserir.ExecSQL();
    } catch (const ErroBanco& falha) {
        // Another workstation may have added the same type meanwhile.
        if (falha.sqlState() == QLatin1String("23505"))
            MensagemErro(QStringLiteral(
                "Tipo de Documento já cadastrado, favor informar outro tipo de documento."));
        else
            MensagemErro(falha.mensagem());
        return;
    }
    LerDocumentos();
    intTipoDocumentoId->SetLookupValue({});
    strNumeroDocumento->clear();
    dtaEmissaoDocumento->clear();
    strOrgaoExpedidor->clear();
}

void TFormCadastrarParte::btnApagarDocumentoClick() {
    if (!Confirmar(QStringLiteral("Deseja apagar o documento selecionado?"))) return;
    if (!SqlDocumentos->Active() || SqlDocumentos->IsEmpty()) return;
    const int id = SqlDocumentos->FieldByName("intParteDocumentoId").AsInteger();
    if (id <= 0) return;
    Query apagar(Sessao().Conexao, kSqlApagarDocumento);
    apagar.ParamByName("intParteDocumentoId") = id;
    try {
        apagar.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
    }
    LerDocumentos();
}

// ---------------------------------------------------------------- aliases

void TFormCadastrarParte::btnInserirAlcunhaClick() {
    const int pessoa = intParteFisica->text().toInt();
    if (pessoa <= 0 || strParteFisicaAlcunha->text().trimmed().isEmpty()) return;
    Query inserir(Sessao().Conexao, kSqlInserirAlcunha);
    inserir.ParamByName("strParteFisicaAlcunha") = strParteFisicaAlcunha->text();
    inserir.ParamByName("intParteFisicaId") = pessoa;
    try {
        inserir.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    strParteFisicaAlcunha->clear();
    LerComplemento();
    if (SqlAlcunhas->Active()) SqlAlcunhas->Last();
}

void TFormCadastrarParte::btnApagarAlcunhaClick() {
    if (!SqlAlcunhas->Active() || SqlAlcunhas->IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Deseja apagar o registro!"))) return;
    Query apagar(Sessao().Conexao, kSqlApagarAlcunha);
    apagar.ParamByName("id") = SqlAlcunhas->FieldByName("intParteFisicaAlcunhaId").AsInteger();
    try {
        apagar.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
    }
    LerComplemento();
}

// ---------------------------------------------------------------- physical traits

void TFormCadastrarParte::intGrupoCaracteristicaFisicaIdChange() {
    const int grupo = intGrupoCaracteristicaFisicaId->LookupValue().toInt();
    SqlTiposCaracteristica->Close();
    if (grupo <= 0) {
        intTipoCaracteristicaFisicaId->DefinirLinhas({});
        intTipoCaracteristicaFisicaId->setEnabled(false);
        return;
    }
    SqlTiposCaracteristica->ParamByName("intGrupoCaracteristicaFisicaId") = grupo;
    SqlTiposCaracteristica->Open();
    intTipoCaracteristicaFisicaId->DefinirConsulta(*SqlTiposCaracteristica);
    intTipoCaracteristicaFisicaId->SetLookupValue({});
    intTipoCaracteristicaFisicaId->setEnabled(true);
}

void TFormCadastrarParte::btnInserirCaracteristicaClick() {
    if (intGrupoCaracteristicaFisicaId->LookupValue().toInt() <= 0) {
        MensagemErro(QStringLiteral("Informe o tipo da característica física"));
        return;
    }
    if (intTipoCaracteristicaFisicaId->LookupValue().toInt() <= 0) {
        MensagemErro(QStringLiteral("Informe a característica física"));
        return;
    }
    if (intTipoCaracteristicaFisicaId->DisplayValue() == QLatin1String("OUTROS") &&
        strParteFisicaCaracteristica->text().trimmed().isEmpty()) {
        MensagemErro(QStringLiteral("Essa característica requer uma observação"));
        return;
    }
    Query inserir(Sessao().Conexao, kSqlInserirCaracteristica);
    inserir.ParamByName("strParteFisicaCaracteristica") =
        TextoOuNulo(strParteFisicaCaracteristica->text());
    inserir.ParamByName("intParteFisicaId") = intParteFisica->text().toInt();
    inserir.ParamByName("intTipoCaracteristicaFisicaId") =
        intTipoCaracteristicaFisicaId->LookupValue().toInt();
    try {
        inserir.ExecSQL();
    } catch (const ErroBanco&) {
        MensagemErro(QStringLiteral("Erro ao cadastrar a característica física. Tente novamente!"));
        return;
    }
    LerComplemento();
    strParteFisicaCaracteristica->clear();
    intGrupoCaracteristicaFisicaId->setFocus();
}

void TFormCadastrarParte::btnApagarCaracteristicaClick() {
    if (!SqlCaracteristicas->Active() || SqlCaracteristicas->IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Deseja apagar a característica física selecionada?"))) return;
    Query apagar(Sessao().Conexao, kSqlApagarCaracteristica);
    apagar.ParamByName("id") =
        SqlCaracteristicas->FieldByName("intParteFisicaCaracteristicaId").AsInteger();
    try {
        apagar.ExecSQL();
    } catch (const ErroBanco&) {
        MensagemErro(QStringLiteral("Erro ao apagar o registro."));
        return;
    }
    LerComplemento();
}
