#include "records/CadastroParteSql.h"

namespace cadastro_parte_sql {

static const QString kColunasParte = QStringLiteral(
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

static const QString kJuncoesParte = QStringLiteral(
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

}  // namespace cadastro_parte_sql
