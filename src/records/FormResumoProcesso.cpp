#include "records/FormResumoProcesso.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <memory>

#include "framework/Componentes.h"
#include "framework/Construtores.h"
#include "framework/EntregaProcesso.h"
#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/relatorio/Formatos.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormSelecionarMovimentacoes.h"

std::function<void(QWidget*, int, int)> TFormResumoProcesso::ImprimirFichaProcesso;
std::function<void(int)> TFormResumoProcesso::ImprimirCapaProcesso;
std::function<void(QWidget*, const QList<int>&, int, bool)>
    TFormResumoProcesso::AbrirCadastroPartes;
std::function<QDialog*(QWidget*)> TFormResumoProcesso::CriarMovimentacao;

namespace {

const QString kFormatoValor = QStringLiteral("#,##0.00;(#,##0.00)");

// A unique number left-padded with zeros to 25 characters.
QString NumeroPadrao(const QString& expressao) {
    return QStringLiteral("repeat('0', greatest(0, 25 - length(%1))) || %1").arg(expressao);
}

// The case as the summary shows it: its view, first origin, current
// location and main case.
const QString kSqlProcesso =
    QStringLiteral(
        "select v.intProcessoId, v.intMunicipioComarcaId, v.intProcessoPrincipalId, v.dtaAbertura, "
        "v.strMunicipio,\n"
        "       v.strSetor, v.intSetorId, v.strJuiz, v.intCompetenciaId, v.strCompetencia, "
        "v.intClasseCNJId,\n"
        "       v.strClasseCNJ, FDescricaoClasseCNJ(v.intClasseCNJId) as strclassecnjcompleta, "
        "v.strProcessoFase,\n"
        "       v.intProcessoStatusId, v.strProcessoStatus, v.monAcao, v.intQuantidadeDocumentos, "
        "v.intVolumes,\n"
        "       replace(v.strObservacao, chr(13) || chr(10), ' ') as strObservacao, "
        "v.strObjetoAcao,\n"
        "       v.bolPlantao, v.dtaPlantao, v.bolAssistenciaJudiciaria, v.bolParteIsentaCustas, "
        "v.bolSegredoJustica,\n"
        "       v.bolComarcaOrigem, v.bolReuPreso, v.strNatureza, v.strProcedimento, "
        "v.strTipoAcao,\n"
        "       v.strDescricaoTipoAcao, v.intBoletoId, v.intDistribuicaoId, v.dtaDistribuicao, "
        "v.strVara,\n"
        "       v.intVaraId, v.intCartorioId, v.strCartorio, v.strTipoDistribuicao, "
        "v.intProcessoReferenciaId,\n"
        "       v.strMunicipioComarca, v.strMunicipioTermo,\n"
        "       o.intProcessoOrigemId, o.intNumeroProcesso as tblProcessoOrigemintNumeroProcesso,\n"
        "       o.intMunicipioComarcaOrigemId, o.intMunicipioTermoId,\n"
        "       mco.strMunicipio as strMunicipioComarcaOrigem, mto.strMunicipio as "
        "strMunicipioTermoOrigem,\n"
        "       l.strPredio, l.strSala, l.strEstante, l.strPrateleira, l.strCaixa, "
        "l.strLocalizacao,\n"
        "       l.strObservacao as strObservacaoLocalizacao, l.dtaProcessoLocalizacao,\n"
        "       ") +
    NumeroPadrao(QStringLiteral("v.strNumeroUnico")) +
    QStringLiteral(
        " as strNumeroUnico,\n"
        "       ") +
    NumeroPadrao(QStringLiteral("pp.strNumeroUnico")) +
    QStringLiteral(
        " as strProcessoPrincipalNumeracaoUnica\n"
        "  from viewProcesso v\n"
        "  left join lateral (select x.* from tblProcessoOrigem x\n"
        "                      where x.intProcessoId = v.intProcessoId and x.intMunicipioComarcaId "
        "= v.intMunicipioComarcaId\n"
        "                      order by x.intProcessoOrigemId limit 1) o on true\n"
        "  left join tblMunicipio mco on mco.intMunicipioId = o.intMunicipioComarcaOrigemId\n"
        "  left join tblMunicipio mto on mto.intMunicipioId = o.intMunicipioTermoId\n"
        "  left join lateral (select x.* from tblProcessoLocalizacao x\n"
        "                      where x.intProcessoId = v.intProcessoId and x.intMunicipioComarcaId "
        "= v.intMunicipioComarcaId\n"
        "                        and x.bolTipo = 'P'\n"
        "                      order by x.dtaProcessoLocalizacao desc, x.intProcessoLocalizacaoId "
        "desc limit 1) l on true\n"
        "  left join tblProcesso pp\n"
        "    on pp.intProcessoId = v.intProcessoPrincipalId and pp.intMunicipioComarcaId = "
        "v.intMunicipioComarcaId\n"
        " where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = "
        ":intMunicipioComarcaId");

// The movements' filter for a case of another sector, and their order.
const QString kFiltroMovimentoVisivel =
    QStringLiteral(" WHERE   t1.bolVisibilidadeExterna = 'S'\n");
const QString kOrdemMovimento = QStringLiteral("    ORDER BY t1.rowid;");

// The movements: the older ones (all counted as not cancelled and visible
// outside the sector) and the national ones not cancelled, numbered from
// the newest, each with the days since the one before it. Counted before
// the visibility filter, which CarregarResumo appends for a case of
// another sector.
const QString kSqlMovimento = QStringLiteral(
    "with tbase as (\n"
    "    select m.dtaMovimentacao as dtaMovimento, t.strTipoMovimentacao::text as "
    "strTipoMovimentacao,\n"
    "           t.bolGeraCustas::text as bolGeraCustas, m.strMovimentacao::text as "
    "strMovimentacao,\n"
    "           'S'::text as bolVisibilidadeExterna\n"
    "      from tblMovimentacao m\n"
    "      join tblTipoMovimentacao t on t.intTipoMovimentacaoId = m.intTipoMovimentacaoId\n"
    "     where m.intProcessoId = :intProcessoId and m.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "    union\n"
    "    select m.dtaMovimento, t.strTipoMovimentoCNJ::text,\n"
    "           case when t.bolGeraCustas = 'N' then 'N' when m.bolIsentaCustas = 'N' then 'S' "
    "else 'N' end,\n"
    "           m.strMovimento::text, t.bolVisibilidadeExterna::text\n"
    "      from tblMovimento m\n"
    "      join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId\n"
    "     where m.intProcessoId = :intProcessoId and m.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "       and m.bolCancelado = 'N'\n"
    "), numerada as (\n"
    "    select row_number() over (order by b.dtaMovimento desc, b.strTipoMovimentacao) as rowid, "
    "b.*\n"
    "      from tbase b\n"
    "), t1 as (\n"
    "    select n.rowid, n.dtaMovimento, n.strTipoMovimentacao, n.bolGeraCustas, "
    "n.strMovimentacao,\n"
    "           n.bolVisibilidadeExterna,\n"
    "           case when o.rowid is null then '0'\n"
    "                else (n.dtaMovimento::date - o.dtaMovimento::date) || ' dias após' end as "
    "intDiasMovAnterior\n"
    "      from numerada n\n"
    "      left join numerada o on o.rowid = n.rowid + 1\n"
    ")\n"
    "select t1.* from t1\n");

QString SqlRelacionado(const QString& de, const QString& onde) {
    return QStringLiteral("select distinct ") + NumeroPadrao(QStringLiteral("p.strNumeroUnico")) +
           QStringLiteral(
               " as strNumeroUnico, p.intProcessoId, p.intMunicipioComarcaId, p.dtaAbertura,\n"
               "       c.strClasseCNJ\n  from ") +
           de +
           QStringLiteral(
               "\n  left join tblClasseCNJ c on c.intClasseCNJId = p.intClasseCNJId\n where ") +
           onde + QStringLiteral("\n order by p.dtaAbertura");
}

const QStringList kColunasRelacionados{QStringLiteral("strNumeroUnico\t25\tProcesso nº"),
                                       QStringLiteral("dtaAbertura\t18\tData Abertura"),
                                       QStringLiteral("strClasseCNJ\t30\tClasse (CNJ)")};

QLabel* Valor(QWidget* pai, const QString& nome) {
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(nome);
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

QCheckBox* Marca(QWidget* pai, const QString& nome, const QString& texto) {
    auto* marca = new QCheckBox(texto, pai);
    marca->setObjectName(nome);
    return marca;
}

// A button that Enter does not press: the form's keys are its own.
QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    return botao;
}

QPlainTextEdit* Observacao(QWidget* pai, const QString& nome) {
    auto* memo = new QPlainTextEdit(pai);
    memo->setObjectName(nome);
    memo->setReadOnly(true);
    memo->setMaximumHeight(60);
    return memo;
}

QString Texto(const TADOQuery* consulta, const char* campo) {
    if (!consulta->Active() || consulta->RecNo() < 1) return {};
    const auto valor = consulta->FindField(QLatin1String(campo));
    return valor ? valor->AsString() : QString();
}

// The office terms of the session in place of "Cartório" and "Escrivão".
QString ComTermos(QString texto) {
    const TSessao& sessao = Sessao();
    for (const char* palavra : {"Cartório", "Cartorio"})
        texto.replace(QString::fromUtf8(palavra), sessao.TermoCartorio, Qt::CaseInsensitive);
    for (const char* palavra : {"Escrivão", "Escrivao"})
        texto.replace(QString::fromUtf8(palavra), sessao.TermoEscrivao, Qt::CaseInsensitive);
    return texto;
}

// The filter every list of the case ends with: the case and its district.
const QString kFiltroDoCaso = QStringLiteral(
    " where x.intProcessoId = :intProcessoId and x.intMunicipioComarcaId = "
    ":intMunicipioComarcaId");

// The case's subjects, in their order.
const QString kSqlAssunto =
    QStringLiteral(
        "select x.intOrdem, FDescricaoAssuntoCNJ(x.intAssuntoId) as strProcessoAssunto\n"
        "  from tblProcessoAssunto x") +
    kFiltroDoCaso + QStringLiteral("\n order by x.intOrdem");

// Where the case's records have been, the newest first.
const QString kSqlLocalizacao =
    QStringLiteral(
        "select x.strLocalizacao, left(x.strObservacao, 40) as strObservacao,\n"
        "       x.dtaProcessoLocalizacao, u.strUsuario\n"
        "  from tblProcessoLocalizacao x\n"
        "  left join tblUsuario u on u.intUsuarioId = x.intUsuarioId") +
    kFiltroDoCaso +
    QStringLiteral(
        " and x.bolTipo = 'P'\n order by x.dtaProcessoLocalizacao desc, "
        "x.intProcessoLocalizacaoId desc");

// The cases distributed by dependency on this one.
const QString kSqlDependentes = QStringLiteral("select ") +
                                NumeroPadrao(QStringLiteral("x.strNumeroUnico")) +
                                QStringLiteral(
                                    " as strNumeroUnico, x.intProcessoId, "
                                    "x.intMunicipioComarcaId, x.dtaAbertura, x.strClasseCNJ\n"
                                    "  from viewProcesso x\n"
                                    " where x.intTipoDistribuicaoId = 2 and "
                                    "x.intProcessoReferenciaId = :intProcessoId\n"
                                    "   and x.intMunicipioComarcaId = :intMunicipioComarcaId\n "
                                    "order by x.dtaAbertura");

// The case's distributions, the newest first.
const QString kSqlDistribuicao =
    QStringLiteral(
        "select x.dtaDistribuicao, td.strTipoDistribuicao, v.strVara, c.strCartorio,\n"
        "       o.strOficialJustica, x.intProcessoReferenciaId, x.strMotivo, j.strJuiz\n"
        "  from tblDistribuicao x\n"
        "  join tblVara v on v.intVaraId = x.intVaraId and v.intMunicipioComarcaId = "
        "x.intMunicipioComarcaId\n"
        "  join tblCartorio c on c.intCartorioId = x.intCartorioId\n"
        "   and c.intMunicipioComarcaId = x.intMunicipioComarcaId\n"
        "  left join tblOficialJustica o on o.intOficialJusticaId = x.intOficialJusticaId\n"
        "  left join tblJuiz j on j.intJuizId = x.intJuizId\n"
        "  left join tblTipoDistribuicao td on td.intTipoDistribuicaoId = "
        "x.intTipoDistribuicaoId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaDistribuicao desc");

// The case's letters rogatory, the newest first.
const QString kSqlCartaPrecatoria =
    QStringLiteral(
        "select m.strMunicipio, x.strNumero, x.dtaExpedicao, x.strDeprecante, "
        "x.dtaPrazoCumprimento,\n"
        "       uf.strSigla\n"
        "  from tblCartaPrecatoria x\n"
        "  left join tblMunicipio m on m.intMunicipioId = x.intMunicipioId\n"
        "  left join tblUF uf on uf.intUFId = m.intUFId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaExpedicao desc");

// The case's inquiries, the newest first.
const QString kSqlInquerito =
    QStringLiteral(
        "select x.strNumero, x.dtaInquerito, dp.strDistritoPolicial, x.dtaFato, x.strOrigem\n"
        "  from tblInquerito x\n"
        "  left join tblDistritoPolicial dp on dp.intDistritoPolicialId = "
        "x.intDistritoPolicialId\n"
        "   and dp.intMunicipioComarcaId = x.intMunicipioComarcaId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaInquerito desc");

// The case's intermediate petitions, the newest first.
const QString kSqlPeticao =
    QStringLiteral(
        "select x.dtaPeticaIntermediaria, x.strPeticaoIntermediaria, "
        "t.strTipoPeticao, x.monValorDJO,\n"
        "       x.dtaDJO, x.intQuantidadeDocumentos, x.strObservacao\n"
        "  from tblPeticaoIntermediaria x\n"
        "  left join tblTipoPeticao t on t.intTipoPeticaoId = x.intTipoPeticaoId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaPeticaIntermediaria desc");

// The case's parties (excluded or not, as asked), with document, alias and representatives.
const QString kSqlParte =
    QStringLiteral(
        "select pa.intParteId, pa.strParte, x.intProcessoParteId, x.bolParteExcluida, "
        "x.strJustificativaExclusao,\n"
        "       tp.strTipoParticipacao as Participacao, tpa.strTipoParte as TipoParte,\n"
        "       (select coalesce(td.strTipoDocumento, 'Não definido') || ' - ' || "
        "d.strDocumento\n"
        "          from tblParteDocumento d\n"
        "          left join tblTipoDocumento td on td.intTipoDocumentoId = "
        "d.intTipoDocumentoId\n"
        "         where d.intParteId = pa.intParteId\n"
        "         order by d.intParteDocumentoId limit 1) as Documento,\n"
        "       case when coalesce(pa.intTipoParteId, 1) <> 1 then pj.strNomeFantasia\n"
        "            else al.strParteFisicaAlcunha end as NomeFantasiaAlcunha,\n"
        "       pf.strMae as Mae, pf.strPai as Pai, pf.dtaNascimento as Nascimento,\n"
        "       r1.strParte as Representante1, r2.strParte as Representante2\n"
        "  from tblProcessoParte x\n"
        "  join tblParte pa on pa.intParteId = x.intParteId\n"
        "  left join tblTipoParte tpa on tpa.intTipoParteId = pa.intTipoParteId\n"
        "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = "
        "x.intTipoParticipacaoId\n"
        "  left join tblParte r1 on r1.intParteId = x.intParteId_Representante1\n"
        "  left join tblParte r2 on r2.intParteId = x.intParteId_Representante2\n"
        "  left join lateral (select j.strNomeFantasia from tblParteJuridica j\n"
        "                      where j.intParteId = pa.intParteId order by "
        "j.intParteJuridicaId limit 1) pj on true\n"
        "  left join lateral (select f.intParteFisicaId, f.strMae, f.strPai, f.dtaNascimento "
        "from tblParteFisica f\n"
        "                      where f.intParteId = pa.intParteId order by f.intParteFisicaId "
        "limit 1) pf on true\n"
        "  left join lateral (select a.strParteFisicaAlcunha from tblParteFisicaAlcunha a\n"
        "                      where a.intParteFisicaId = pf.intParteFisicaId\n"
        "                      order by a.intParteFisicaAlcunhaId limit 1) al on true") +
    kFiltroDoCaso +
    QStringLiteral(
        " and x.bolParteExcluida like :bolParteExcluida\n"
        " order by x.intTipoParticipacaoId, pa.strParte");

// The lawyers of one of the case's parties.
const QString kSqlParteAdvogado =
    QStringLiteral(
        "select a.strAdvogado, a.strOAB, uf.strSigla\n"
        "  from tblProcessoParte x\n"
        "  join tblProcessoParteAdvogado ppa on ppa.intProcessoParteId = x.intProcessoParteId\n"
        "  join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId\n"
        "  left join tblUF uf on uf.intUFId = a.intUFOABId") +
    kFiltroDoCaso +
    QStringLiteral(
        " and x.intProcessoParteId = :intProcessoParteId\n"
        " order by x.intTipoParticipacaoId, x.intProcessoParteId, a.strAdvogado");

// The events of one party's link, the newest first.
const QString kSqlParteHistorico = QStringLiteral(
    "select h.dtaEvento, te.strTipoEvento, h.intGuiaVEP, "
    "h.dtaTransitoEmJulgado, h.strComplemento\n"
    "  from tblProcessoParteHistorico h\n"
    "  join tblTipoEvento te on te.intTipoEventoId = h.intTipoEventoId\n"
    " where h.intProcessoParteId = :intProcessoParteId\n"
    " order by h.dtaEvento desc");

// The legal articles of one party's link.
const QString kSqlParteArtigo = QStringLiteral(
    "select 'Art.' || ar.strNumeroArtigo || ' ' || "
    "coalesce(ar.strNumeroParagrafo, '') as strArtigo,\n"
    "       l.strQualificacaoLei, l.strNumeroLei\n"
    "  from tblProcessoParteArtigo x\n"
    "  join tblArtigo ar on ar.intArtigoId = x.intArtigoId\n"
    "  join tblLei l on l.intLeiId = ar.intLeiId\n"
    " where x.intProcessoParteId = :intProcessoParteId\n"
    "   and x.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by x.intProcessoParteArtigoId");

// The case's costs, and its slip paid on the internet when no cost records it.
const QString kSqlCustas =
    QStringLiteral(
        "select x.dtaCustas, x.strPagante, b.intNumeroBoleto::text as "
        "strNumeroBoleto, r.strRecebimento,\n"
        "       f.strFaseCustas, s.strCustasReceitaStatus\n"
        "  from tblCustas x\n"
        "  left join tblRecebimento r on r.intRecebimentoId = x.intRecebimentoId\n"
        "  left join tblFaseCustas f on f.intFaseCustasId = x.intFaseCustasId\n"
        "  left join tblBoleto b on b.intBoletoId = x.intBoletoId and "
        "b.intMunicipioComarcaId = x.intMunicipioComarcaId\n"
        "  left join tblCustasReceitaStatus s on s.intCustasReceitaStatusId = "
        "x.intCustasReceitaStatusId") +
    kFiltroDoCaso +
    QStringLiteral(
        "\nunion all\n"
        "select coalesce(b.dtaPagamento, b.dtaBoleto, b.dtaEmissao), 'PAGAMENTO PELA "
        "INTERNET', b.intNumeroBoleto::text, '', '', ''\n"
        "  from tblProcesso x\n"
        "  join tblBoleto b on b.intBoletoId = x.intBoletoId and "
        "b.intMunicipioComarcaId = x.intMunicipioComarcaId") +
    kFiltroDoCaso +
    QStringLiteral(
        "\n   and not exists (select from tblCustas c\n"
        "                    where c.intBoletoId = x.intBoletoId\n"
        "                      and c.intMunicipioComarcaId = x.intMunicipioComarcaId)");

// The cases split from this one.
const QString kSqlDesmembrado =
    SqlRelacionado(QStringLiteral("tblProcesso p"),
                   QStringLiteral("p.intProcessoPrincipalId = :intProcessoId and "
                                  "p.intMunicipioComarcaId = :intMunicipioComarcaId"));

// The cases this one was distributed by dependency on.
const QString kSqlDependencia =
    SqlRelacionado(QStringLiteral("tblDistribuicao d\n  join tblProcesso p on p.intProcessoId "
                                  "= d.intProcessoReferenciaId"
                                  " and p.intMunicipioComarcaId = d.intMunicipioComarcaId"),
                   QStringLiteral("d.intProcessoId = :intProcessoId and "
                                  "d.intMunicipioComarcaId = :intMunicipioComarcaId"));

// The cases connected to this one.
const QString kSqlConexao = SqlRelacionado(
    QStringLiteral(
        "tblConexao x\n  join tblProcesso p on p.intProcessoId = x.intProcessoConectadoId"
        " and p.intMunicipioComarcaId = x.intMunicipioComarcaId"),
    QStringLiteral("x.intProcessoPrincipalId = :intProcessoId and x.intMunicipioComarcaId "
                   "= :intMunicipioComarcaId"));

// The cases this one is connected to.
const QString kSqlConectadoA = SqlRelacionado(
    QStringLiteral(
        "tblConexao x\n  join tblProcesso p on p.intProcessoId = x.intProcessoPrincipalId"
        " and p.intMunicipioComarcaId = x.intMunicipioComarcaId"),
    QStringLiteral("x.intProcessoConectadoId = :intProcessoId and x.intMunicipioComarcaId "
                   "= :intMunicipioComarcaId"));

// The attachments between the case and its main case.
const QString kSqlApenso = QStringLiteral(
    "select x.intProcessoPrincipalId, x.intProcessoApensadoId, x.intVolumes\n"
    "  from tblProcessoApenso x\n"
    " where x.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and (x.intProcessoPrincipalId = :intProcessoPrincipalId\n"
    "        or x.intProcessoApensadoId = :intProcessoApensadoId)");

// The case's documents, by title.
const QString kSqlDocumento =
    QStringLiteral(
        "select x.strTitulo, x.dtaProcessoDocumento, x.bolPublicado, x.txtDocumento\n"
        "  from tblProcessoDocumento x\n"
        "  join tblProcesso p on p.intProcessoId = x.intProcessoId\n"
        "   and p.intMunicipioComarcaId = x.intMunicipioComarcaId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.strTitulo");

// The case's objects.
const QString kSqlObjeto =
    QStringLiteral(
        "select x.strNumeroInquerito, x.strObjeto, t.strTipoObjeto, x.strMarca, x.strModelo\n"
        "  from tblProcessoObjeto x\n"
        "  left join tblTipoObjeto t on t.intTipoObjetoId = x.intTipoObjetoId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.intProcessoObjetoId");

// The case's arms.
const QString kSqlArma = QStringLiteral(
                             "select x.strNumeroInquerito, x.strArma, t.strTipoArma, x.strModelo, "
                             "x.strMarca, x.strNumeroSerie\n"
                             "  from tblProcessoArma x\n"
                             "  left join tblTipoArma t on t.intTipoArmaId = x.intTipoArmaId") +
                         kFiltroDoCaso + QStringLiteral("\n order by x.intProcessoArmaId");

// The case's values.
const QString kSqlValor =
    QStringLiteral("select x.strNumeroInquerito, x.strValor from tblProcessoValor x") +
    kFiltroDoCaso + QStringLiteral("\n order by x.intProcessoValorId");

// The case's certificates of overdue tax, by issue date.
const QString kSqlCda = QStringLiteral(
    "select x.StrCda, x.DtaEmissao, x.DtaCadastro, x.MonDivida,\n"
    "       case when x.BolCancelado = 'S' then 'Cancelado' else ' ' end as BolCancelado,\n"
    "       x.StrObservacao, x.IntProcessoCdaId\n"
    "  from tblProcessoCda x\n"
    " where x.IntProcessoId = :intProcessoId and x.IntMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    " order by x.DtaEmissao, x.StrCda");

}  // namespace

// ---------------------------------------------------------------- creation

TFormResumoProcesso::TFormResumoProcesso(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("FormResumoProcesso"));
    setWindowTitle(QStringLiteral("Resumo Processo"));
    resize(1000, 700);
    new TGeometriaJanela(this);
    CriarControles();
    TrocarTermos();
    textoMovimento_ = SqlMovimento->Sql();
    // Key preview: the form sees the keys before its controls.
    qApp->installEventFilter(this);
}

TFormResumoProcesso::~TFormResumoProcesso() {
    qApp->removeEventFilter(this);
}

TADOQuery* TFormResumoProcesso::NovaConsulta(const QString& nome, const QString& sql) {
    return new TADOQuery(this, nome, Sessao().Conexao, sql);
}

TwwDBGrid* TFormResumoProcesso::NovaGrade(QWidget* pai, const QString& nome, TADOQuery* consulta,
                                          QStringList colunas) {
    auto* grade = new TwwDBGrid(pai, nome);
    // The titles (third part of each column) take the office terms.
    for (QString& coluna : colunas) {
        QStringList partes = coluna.split(u'\t');
        if (partes.size() > 2) partes[2] = ComTermos(partes[2]);
        coluna = partes.join(u'\t');
    }
    grade->SetSelected(colunas);
    grade->SetDataSource(
        new TDataSource(this, QStringLiteral("ds") + consulta->objectName(), consulta));
    return grade;
}

void TFormResumoProcesso::CriarConsultas() {
    SqlProcesso = NovaConsulta(QStringLiteral("SqlProcesso"), kSqlProcesso);
    SqlAssunto = NovaConsulta(QStringLiteral("SqlAssunto"), kSqlAssunto);
    SqlLocalizacao = NovaConsulta(QStringLiteral("SqlLocalizacao"), kSqlLocalizacao);
    SqlDependentes = NovaConsulta(QStringLiteral("SqlDependentes"), kSqlDependentes);
    SqlDistribuicao = NovaConsulta(QStringLiteral("SqlDistribuicao"), kSqlDistribuicao);
    SqlCartaPrecatoria = NovaConsulta(QStringLiteral("SqlCartaPrecatoria"), kSqlCartaPrecatoria);
    SqlInquerito = NovaConsulta(QStringLiteral("SqlInquerito"), kSqlInquerito);
    SqlPeticao = NovaConsulta(QStringLiteral("SqlPeticao"), kSqlPeticao);
    SqlParte = NovaConsulta(QStringLiteral("SqlParte"), kSqlParte);
    SqlParteAdvogado = NovaConsulta(QStringLiteral("SqlParteAdvogado"), kSqlParteAdvogado);
    SqlParteHistorico = NovaConsulta(QStringLiteral("SqlParteHistorico"), kSqlParteHistorico);
    SqlParteArtigo = NovaConsulta(QStringLiteral("SqlParteArtigo"), kSqlParteArtigo);
    SqlMovimento = NovaConsulta(QStringLiteral("SqlMovimento"), kSqlMovimento);
    SqlMovimento->CommandTimeout = 120;
    SqlCustas = NovaConsulta(QStringLiteral("SqlCustas"), kSqlCustas);
    SqlDesmembrado = NovaConsulta(QStringLiteral("SqlDesmembrado"), kSqlDesmembrado);
    SqlDependencia = NovaConsulta(QStringLiteral("SqlDependencia"), kSqlDependencia);
    SqlConexao = NovaConsulta(QStringLiteral("SqlConexao"), kSqlConexao);
    SqlConectadoA = NovaConsulta(QStringLiteral("SqlConectadoA"), kSqlConectadoA);
    SqlApenso = NovaConsulta(QStringLiteral("SqlApenso"), kSqlApenso);
    SqlDocumento = NovaConsulta(QStringLiteral("SqlDocumento"), kSqlDocumento);
    SqlObjeto = NovaConsulta(QStringLiteral("SqlObjeto"), kSqlObjeto);
    SqlArma = NovaConsulta(QStringLiteral("SqlArma"), kSqlArma);
    SqlValor = NovaConsulta(QStringLiteral("SqlValor"), kSqlValor);
    SqlCda = NovaConsulta(QStringLiteral("SqlCda"), kSqlCda);
}

void TFormResumoProcesso::CriarControles() {
    CriarConsultas();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CriarCabecalho());
    PagResumo = NovasAbas(this, QStringLiteral("PagResumo"));
    layout->setStretchFactor(PagResumo, 1);
    // The pages in the order of Pagina, which the keys F2 to F10 follow.
    CriarPaginaProcesso();
    CriarPaginaDistribuicoes();
    CriarPaginasCartaPrecatoriaEInquerito();
    CriarPaginaPeticoes();
    CriarPaginaPartes();
    CriarPaginaMovimentacoes();
    CriarPaginaCustas();
    CriarPaginaRelacionados();
    CriarPaginaDocumentos();
    CriarPaginaOutras();
    LigarEventos();
}

int TFormResumoProcesso::LinhasDeValores(QGridLayout* grade, int primeira,
                                         std::initializer_list<LinhaValor> linhas) {
    int linha = primeira;
    for (const LinhaValor& l : linhas) LinhaRotulada(grade, linha++, 0, l.rotulo, l.valor);
    return linha;
}

TwwDBGrid* TFormResumoProcesso::PaginaDeLista(const QString& pagina, const QString& titulo,
                                              const QString& nome, TADOQuery* consulta,
                                              const QStringList& colunas) {
    QWidget* aba = NovaAba(PagResumo, pagina, titulo);
    auto* coluna = new QVBoxLayout(aba);
    TwwDBGrid* grade = NovaGrade(aba, nome, consulta, colunas);
    coluna->addWidget(grade);
    return grade;
}

QPlainTextEdit* TFormResumoProcesso::ObservacaoDaLista(TwwDBGrid* grade, const QString& nome) {
    QWidget* aba = grade->parentWidget();
    auto* coluna = static_cast<QVBoxLayout*>(aba->layout());
    coluna->addWidget(Rotulo(aba, {}, QStringLiteral("Observação:")));
    QPlainTextEdit* memo = Observacao(aba, nome);
    coluna->addWidget(memo);
    return memo;
}

QGridLayout* TFormResumoProcesso::CriarCabecalho() {
    auto* cabecalho = new QGridLayout;
    strMunicipio = Valor(this, QStringLiteral("strMunicipio"));
    dtaAbertura = Valor(this, QStringLiteral("dtaAbertura"));
    lblNumero = Valor(this, QStringLiteral("lblNumero"));
    strPrateleira = Valor(this, QStringLiteral("strPrateleira"));
    LinhaRotulada(cabecalho, 0, 0, Rotulo(this, {}, QStringLiteral("Município:")), strMunicipio);
    LinhaRotulada(cabecalho, 0, 2, Rotulo(this, {}, QStringLiteral("Data de Abertura:")),
                  dtaAbertura);
    LinhaRotulada(cabecalho, 1, 0, Rotulo(this, {}, QStringLiteral("Número:")), lblNumero);
    LinhaRotulada(cabecalho, 1, 2, Rotulo(this, {}, QStringLiteral("Prateleira:")), strPrateleira);
    Fechar = Botao(this, QStringLiteral("Fechar"), QStringLiteral("&Fechar (F12)"));
    Imprimir = Botao(this, QStringLiteral("Imprimir"), QStringLiteral("&Imprimir (F11)"));
    ImprimirCapa = Botao(this, QStringLiteral("ImprimirCapa"), QStringLiteral("Imprimir capa "));
    cabecalho->addWidget(Imprimir, 0, 4);
    cabecalho->addWidget(ImprimirCapa, 0, 5);
    cabecalho->addWidget(Fechar, 0, 6);
    cabecalho->setColumnStretch(1, 1);
    cabecalho->setColumnStretch(3, 1);
    return cabecalho;
}

// ---- 0: the case

void TFormResumoProcesso::CriarPaginaProcesso() {
    QWidget* processo =
        NovaAba(PagResumo, QStringLiteral("TabProcesso"), QStringLiteral("&Processo (F2)"));
    auto* dados = new QGridLayout(processo);
    strNumeroUnico = Valor(processo, QStringLiteral("strNumeroUnico"));
    intProcessoId = Valor(processo, QStringLiteral("intProcessoId"));
    for (QLabel* numero : {strNumeroUnico, intProcessoId}) {
        numero->setToolTip(QStringLiteral("Copiar"));
        numero->setCursor(Qt::PointingHandCursor);
    }
    strSetor = Valor(processo, QStringLiteral("strSetor"));
    lblJuiz = Rotulo(processo, QStringLiteral("lblJuiz"), QStringLiteral("Juiz:"));
    strJuiz = Valor(processo, QStringLiteral("strJuiz"));
    strCompetencia = Valor(processo, QStringLiteral("strCompetencia"));
    strClasseCNJ = Valor(processo, QStringLiteral("strClasseCNJ"));
    strProcessoFase = Valor(processo, QStringLiteral("strProcessoFase"));
    strProcessoStatus = Valor(processo, QStringLiteral("strProcessoStatus"));
    monAcao = Valor(processo, QStringLiteral("monAcao"));
    intQuantidadeDocumentos = Valor(processo, QStringLiteral("intQuantidadeDocumentos"));
    intVolumes = Valor(processo, QStringLiteral("intVolumes"));
    strProcessoPrincipal = Valor(processo, QStringLiteral("strProcessoPrincipalNumeracaoUnica"));
    strNumeroOrigem = Valor(processo, QStringLiteral("tblProcessoOrigemintNumeroProcesso"));
    strMunicipioTermoOrigem = Valor(processo, QStringLiteral("strMunicipioTermoOrigem"));
    strMunicipioComarcaOrigem = Valor(processo, QStringLiteral("strMunicipioComarcaOrigem"));
    strObservacao = Valor(processo, QStringLiteral("strObservacao"));
    strObservacao->setWordWrap(true);
    const auto rotulo = [processo](const QString& texto) { return Rotulo(processo, {}, texto); };
    int linha =
        LinhasDeValores(dados, 0,
                        {{rotulo(QStringLiteral("Nº Processo:")), strNumeroUnico},
                         {rotulo(QStringLiteral("Nº Antigo:")), intProcessoId},
                         {rotulo(QStringLiteral("Setor:")), strSetor},
                         {lblJuiz, strJuiz},
                         {rotulo(QStringLiteral("Competência:")), strCompetencia},
                         {rotulo(QStringLiteral("Classe CNJ:")), strClasseCNJ},
                         {rotulo(QStringLiteral("Fase:")), strProcessoFase},
                         {rotulo(QStringLiteral("Status:")), strProcessoStatus},
                         {rotulo(QStringLiteral("Valor Ação:")), monAcao},
                         {rotulo(QStringLiteral("Qtd de Documentos:")), intQuantidadeDocumentos},
                         {rotulo(QStringLiteral("Volumes:")), intVolumes},
                         {rotulo(QStringLiteral("Nº Proc. Principal:")), strProcessoPrincipal},
                         {rotulo(QStringLiteral("Número Processo Original:")), strNumeroOrigem},
                         {rotulo(QStringLiteral("Termo de Origem:")), strMunicipioTermoOrigem},
                         {rotulo(QStringLiteral("Comarca de Origem:")), strMunicipioComarcaOrigem},
                         {rotulo(QStringLiteral("Observação:")), strObservacao}});
    dados->addLayout(CriarMarcasProcesso(processo), linha++, 0, 1, 2);
    dados->addWidget(CriarClassificacaoAntiga(processo), 0, 2, 5, 1);
    dados->addWidget(rotulo(QStringLiteral("Assuntos CNJ:")), 5, 2);
    dados->addWidget(NovaGrade(processo, QStringLiteral("grdAssunto"), SqlAssunto,
                               {QStringLiteral("intOrdem\t5\tOrdem"),
                                QStringLiteral("strProcessoAssunto\t50\tAssunto")}),
                     6, 2, 4, 1);
    dados->addWidget(CriarLocalizacao(processo), 10, 2, 4, 1);
    dados->addWidget(CriarDependentes(processo), linha, 0, 1, 2);
}

QHBoxLayout* TFormResumoProcesso::CriarMarcasProcesso(QWidget* processo) {
    auto* marcas = new QHBoxLayout;
    bolPlantao = Marca(processo, QStringLiteral("bolPlantao"), QStringLiteral("Plantão"));
    bolAssistenciaJudiciaria = Marca(processo, QStringLiteral("bolAssistenciaJudiciaria"),
                                     QStringLiteral("Assistência Jurídica"));
    bolParteIsentaCustas = Marca(processo, QStringLiteral("bolParteIsentaCustas"),
                                 QStringLiteral("Parte Isenta Custas"));
    bolSegredoJustica =
        Marca(processo, QStringLiteral("bolSegredoJustica"), QStringLiteral("Segredo Justiça"));
    bolComarcaOrigem = Marca(processo, QStringLiteral("bolComarcaOrigem"),
                             QStringLiteral("Oriundo de Outra Comarca"));
    for (QCheckBox* marca : {bolPlantao, bolAssistenciaJudiciaria, bolParteIsentaCustas,
                             bolSegredoJustica, bolComarcaOrigem})
        marcas->addWidget(marca);
    lblReuPreso = Rotulo(processo, QStringLiteral("lblReuPreso"), QStringLiteral("RÉU PRESO"));
    lblReuPreso->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    marcas->addWidget(lblReuPreso);
    lblDataPlantao =
        Rotulo(processo, QStringLiteral("lblDataPlantao"), QStringLiteral("Data Plantão:"));
    dtaPlantao = Valor(processo, QStringLiteral("dtaPlantao"));
    marcas->addWidget(lblDataPlantao);
    marcas->addWidget(dtaPlantao);
    marcas->addStretch(1);
    return marcas;
}

QGroupBox* TFormResumoProcesso::CriarClassificacaoAntiga(QWidget* processo) {
    auto* antiga = new QGroupBox(QStringLiteral(" Classificação Antiga "), processo);
    antiga->setObjectName(QStringLiteral("grpClassificacaoAntiga"));
    strNatureza = Valor(antiga, QStringLiteral("strNatureza"));
    strProcedimento = Valor(antiga, QStringLiteral("strProcedimento"));
    strTipoAcao = Valor(antiga, QStringLiteral("strTipoAcao"));
    strDescricaoTipoAcao = Valor(antiga, QStringLiteral("strDescricaoTipoAcao"));
    auto* grade = new QGridLayout(antiga);
    LinhasDeValores(
        grade, 0,
        {{Rotulo(antiga, {}, QStringLiteral("Natureza:")), strNatureza},
         {Rotulo(antiga, {}, QStringLiteral("Procedimento:")), strProcedimento},
         {Rotulo(antiga, {}, QStringLiteral("Tipo da Ação:")), strTipoAcao},
         {Rotulo(antiga, {}, QStringLiteral("Desc. do Tipo da Ação:")), strDescricaoTipoAcao}});
    return antiga;
}

QTabWidget* TFormResumoProcesso::CriarLocalizacao(QWidget* processo) {
    PagLocalizacao = new QTabWidget(processo);
    PagLocalizacao->setObjectName(QStringLiteral("PagLocalizacao"));
    QWidget* localizacao =
        NovaAba(PagLocalizacao, QStringLiteral("TabLocalizacao"), QStringLiteral("Localização"));
    strLocalizacao = Valor(localizacao, QStringLiteral("strLocalizacao"));
    strSituacao = Valor(localizacao, QStringLiteral("strObservacaoLocalizacao"));
    dtaLocalizacao = Valor(localizacao, QStringLiteral("dtaProcessoLocalizacao"));
    auto* grade = new QGridLayout(localizacao);
    LinhasDeValores(grade, 0,
                    {{Rotulo(localizacao, {}, QStringLiteral("Localização:")), strLocalizacao},
                     {Rotulo(localizacao, {}, QStringLiteral("Situação")), strSituacao},
                     {Rotulo(localizacao, {}, QStringLiteral("Data cadastro:")), dtaLocalizacao}});
    QWidget* historico = NovaAba(PagLocalizacao, QStringLiteral("TabHistoricoLocalizacao"),
                                 QStringLiteral("Histórico Localização"));
    (new QVBoxLayout(historico))
        ->addWidget(NovaGrade(historico, QStringLiteral("grdLocalizacao"), SqlLocalizacao,
                              {QStringLiteral("strLocalizacao\t30\tLocalização"),
                               QStringLiteral("strObservacao\t30\tSituação"),
                               QStringLiteral("dtaProcessoLocalizacao\t18\tData Operação"),
                               QStringLiteral("strUsuario\t15\tUsuário")}));
    return PagLocalizacao;
}

QGroupBox* TFormResumoProcesso::CriarDependentes(QWidget* processo) {
    auto* dependentes = new QGroupBox(QStringLiteral(" Dependentes"), processo);
    dependentes->setObjectName(QStringLiteral("grpDependentes"));
    grdDependentes = NovaGrade(dependentes, QStringLiteral("grdDependentes"), SqlDependentes,
                               {QStringLiteral("strNumeroUnico\t25\tProcesso nº"),
                                QStringLiteral("intProcessoId\t8\tNúmero Antigo"),
                                QStringLiteral("dtaAbertura\t18\tData Abertura"),
                                QStringLiteral("strClasseCNJ\t30\tClasse (CNJ)")});
    (new QVBoxLayout(dependentes))->addWidget(grdDependentes);
    return dependentes;
}

// ---- 1 to 4: distributions, precatory letters, inquiries, intermediate petitions

void TFormResumoProcesso::CriarPaginaDistribuicoes() {
    TwwDBGrid* grade = PaginaDeLista(
        QStringLiteral("TabDistribuicoes"), QStringLiteral("&Distribuições (F3)"),
        QStringLiteral("grdDistribuicao"), SqlDistribuicao,
        {QStringLiteral("dtaDistribuicao\t18\tDt. Distribuição"),
         QStringLiteral("strTipoDistribuicao\t15\tTipo Distribuição"),
         QStringLiteral("strVara\t20\tVara"), QStringLiteral("strCartorio\t20\tCartório"),
         QStringLiteral("strOficialJustica\t20\tOficial de Justiça"),
         QStringLiteral("intProcessoReferenciaId\t10\tProcesso Referência")});
    memDistribuicaoObservacao =
        ObservacaoDaLista(grade, QStringLiteral("memDistribuicaoObservacao"));
}

void TFormResumoProcesso::CriarPaginasCartaPrecatoriaEInquerito() {
    PaginaDeLista(
        QStringLiteral("TabCartaPrecatoria"), QStringLiteral("&Carta Precatória (F4)"),
        QStringLiteral("grdCartaPrecatoria"), SqlCartaPrecatoria,
        {QStringLiteral("strMunicipio\t20\tComarca"), QStringLiteral("strNumero\t15\tNúmero"),
         QStringLiteral("dtaExpedicao\t12\tExpedição"),
         QStringLiteral("strDeprecante\t30\tJuíz da Comarca"),
         QStringLiteral("dtaPrazoCumprimento\t12\tPrazo Cumprimento"),
         QStringLiteral("strSigla\t4\tUF")});
    PaginaDeLista(
        QStringLiteral("TabInquerito"), QStringLiteral("In&quérito (F5)"),
        QStringLiteral("grdInquerito"), SqlInquerito,
        {QStringLiteral("strNumero\t15\tNúmero"),
         QStringLiteral("dtaInquerito\t12\tData Inquérito"),
         QStringLiteral("strDistritoPolicial\t30\tDistrito Policial"),
         QStringLiteral("dtaFato\t12\tData do Fato"), QStringLiteral("strOrigem\t30\tOrigem")});
}

void TFormResumoProcesso::CriarPaginaPeticoes() {
    TwwDBGrid* grade = PaginaDeLista(
        QStringLiteral("TabPeticoes"), QStringLiteral("P&etições Intermediárias (F6)"),
        QStringLiteral("grdPeticao"), SqlPeticao,
        {QStringLiteral("dtaPeticaIntermediaria\t18\tData Petição"),
         QStringLiteral("strPeticaoIntermediaria\t30\tPetição Intermediária"),
         QStringLiteral("strTipoPeticao\t20\tTipo Petição"),
         QStringLiteral("monValorDJO\t12\tValor DJO (R$)"),
         QStringLiteral("dtaDJO\t12\tData (DJO)"),
         QStringLiteral("intQuantidadeDocumentos\t6\tQt.Docs.")});
    memPeticaoObservacao = ObservacaoDaLista(grade, QStringLiteral("memPeticaoObservacao"));
}

// ---- 5: parties

void TFormResumoProcesso::CriarPaginaPartes() {
    QWidget* partes =
        NovaAba(PagResumo, QStringLiteral("TabPartes"), QStringLiteral("P&artes (F7)"));
    auto* partesLayout = new QGridLayout(partes);
    grdParte = NovaGrade(
        partes, QStringLiteral("grdParte"), SqlParte,
        {QStringLiteral("intParteId\t6\tCódigo"), QStringLiteral("strParte\t30\tNome Parte"),
         QStringLiteral("bolParteExcluida\t6\tParte Excluída"),
         QStringLiteral("Participacao\t15\tParticipação"),
         QStringLiteral("TipoParte\t15\tTipo Parte"), QStringLiteral("Documento\t30\tDocumento"),
         QStringLiteral("NomeFantasiaAlcunha\t20\tNomeFantasia / Alcunha"),
         QStringLiteral("Mae\t25\tMãe"), QStringLiteral("Pai\t25\tPai"),
         QStringLiteral("Nascimento\t10\tNascimento")});
    partesLayout->addWidget(grdParte, 0, 0, 1, 3);
    partesLayout->addWidget(Rotulo(partes, {}, QStringLiteral("Advogados")), 1, 0);
    partesLayout->addWidget(
        NovaGrade(partes, QStringLiteral("grdParteAdvogado"), SqlParteAdvogado,
                  {QStringLiteral("strAdvogado\t30\tAdvogado"), QStringLiteral("strOAB\t10\tOAB"),
                   QStringLiteral("strSigla\t4\tUF")}),
        2, 0);
    auto* detalhesParte = new QVBoxLayout;
    detalhesParte->addWidget(Rotulo(partes, {}, QStringLiteral("Observação:")));
    memParteObservacao = Observacao(partes, QStringLiteral("memParteObservacao"));
    detalhesParte->addWidget(memParteObservacao);
    lblRepresentante1 =
        Rotulo(partes, QStringLiteral("lblRepresentante1"), QStringLiteral("Representante 1"));
    Representante1 = Valor(partes, QStringLiteral("Representante1"));
    lblRepresentante2 =
        Rotulo(partes, QStringLiteral("lblRepresentante2"), QStringLiteral("Representante 2"));
    Representante2 = Valor(partes, QStringLiteral("Representante2"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblRepresentante1, Representante1,
                                                      lblRepresentante2, Representante2})
        detalhesParte->addWidget(w);
    partesLayout->addLayout(detalhesParte, 2, 1);
    chkHistoricoParte =
        Marca(partes, QStringLiteral("chkHistoricoParte"), QStringLiteral("Histórico da Parte"));
    chkArtigosParte =
        Marca(partes, QStringLiteral("chkArtigosParte"), QStringLiteral("Artigos da Parte"));
    auto* grdHistorico = NovaGrade(
        partes, QStringLiteral("grdParteHistorico"), SqlParteHistorico,
        {QStringLiteral("dtaEvento\t18\tData"), QStringLiteral("strTipoEvento\t25\tEvento"),
         QStringLiteral("intGuiaVEP\t8\tGuia VEP"),
         QStringLiteral("dtaTransitoEmJulgado\t18\tTrânsito em Julgado"),
         QStringLiteral("strComplemento\t30\tComplemento")});
    auto* grdArtigos = NovaGrade(
        partes, QStringLiteral("grdParteArtigo"), SqlParteArtigo,
        {QStringLiteral("strArtigo\t20\tArtigo"), QStringLiteral("strQualificacaoLei\t30\tLei"),
         QStringLiteral("strNumeroLei\t10\tNúmero da Lei")});
    grdHistorico->hide();
    grdArtigos->hide();
    partesLayout->addWidget(chkHistoricoParte, 3, 0);
    partesLayout->addWidget(chkArtigosParte, 3, 1);
    partesLayout->addWidget(grdHistorico, 4, 0);
    partesLayout->addWidget(grdArtigos, 4, 1);
    partesLayout->addWidget(
        Rotulo(
            partes, {},
            QStringLiteral(
                "Clique no botão 'Partes' para alterar dados das partes (inclusive documentos)")),
        5, 0, 1, 2);
    Partes = Botao(partes, QStringLiteral("Partes"), QStringLiteral("Partes"));
    partesLayout->addWidget(Partes, 5, 2);
    // The party's history and articles are read only when asked for.
    connect(chkHistoricoParte, &QCheckBox::toggled, this, [this, grdHistorico](bool marcado) {
        grdHistorico->setVisible(marcado);
        if (marcado) AbrirDaParte(SqlParteHistorico);
    });
    connect(chkArtigosParte, &QCheckBox::toggled, this, [this, grdArtigos](bool marcado) {
        grdArtigos->setVisible(marcado);
        if (marcado) AbrirDaParte(SqlParteArtigo);
    });
}

// ---- 6 and 7: movements and costs

void TFormResumoProcesso::CriarPaginaMovimentacoes() {
    grdMovimento =
        PaginaDeLista(QStringLiteral("TabMovimentacoes"), QStringLiteral("&Movimentações (F8)"),
                      QStringLiteral("grdMovimento"), SqlMovimento,
                      {QStringLiteral("dtaMovimento\t18\tData"),
                       QStringLiteral("strTipoMovimentacao\t40\tTipo Movimentacao"),
                       QStringLiteral("bolGeraCustas\t6\tGera Custas"),
                       QStringLiteral("intDiasMovAnterior\t15\tDias Movimentação Anterior")});
    memMovimentoObservacao =
        ObservacaoDaLista(grdMovimento, QStringLiteral("memMovimentoObservacao"));
    QWidget* movimentos = grdMovimento->parentWidget();
    Movimentar = Botao(movimentos, QStringLiteral("Movimentar"), QStringLiteral("Movimentar"));
    static_cast<QVBoxLayout*>(movimentos->layout())->addWidget(Movimentar, 0, Qt::AlignRight);
}

void TFormResumoProcesso::CriarPaginaCustas() {
    PaginaDeLista(QStringLiteral("TabCustas"), QStringLiteral("C&ustas (F9)"),
                  QStringLiteral("grdCustas"), SqlCustas,
                  {QStringLiteral("dtaCustas\t18\tData"), QStringLiteral("strPagante\t30\tPagante"),
                   QStringLiteral("strNumeroBoleto\t18\tBoleto nº"),
                   QStringLiteral("strRecebimento\t15\tRecebimento"),
                   QStringLiteral("strFaseCustas\t15\tFase Custas"),
                   QStringLiteral("strCustasReceitaStatus\t15\tStatus Custa")});
}

// ---- 8: related cases

void TFormResumoProcesso::CriarPaginaRelacionados() {
    QWidget* relacionados = NovaAba(PagResumo, QStringLiteral("TabRelacionados"),
                                    QStringLiteral("Processos &Relacionados (F10)"));
    auto* relacionadosLayout = new QGridLayout(relacionados);
    grdDesmembrado = NovaGrade(relacionados, QStringLiteral("grdDesmembrado"), SqlDesmembrado,
                               kColunasRelacionados);
    grdDependencia = NovaGrade(relacionados, QStringLiteral("grdDependencia"), SqlDependencia,
                               kColunasRelacionados);
    grdConexao =
        NovaGrade(relacionados, QStringLiteral("grdConexao"), SqlConexao, kColunasRelacionados);
    TwwDBGrid* apensos =
        NovaGrade(relacionados, QStringLiteral("grdApenso"), SqlApenso,
                  {QStringLiteral("intProcessoPrincipalId\t10\tProcesso Princicpal"),
                   QStringLiteral("intProcessoApensadoId\t10\tProcesso Apensado"),
                   QStringLiteral("intVolumes\t6\tQtde. Volumes")});
    // Each list under its caption, two to a row.
    const struct {
        const char* titulo;
        TwwDBGrid* grade;
    } listas[] = {{"Desmembrado:", grdDesmembrado},
                  {"Distribuído por dependência de ", grdDependencia},
                  {"Conexão:", grdConexao},
                  {"Processos apensados:", apensos}};
    for (int i = 0; i < 4; ++i) {
        const int linha = 2 * (i / 2);
        relacionadosLayout->addWidget(Rotulo(relacionados, {}, QString::fromUtf8(listas[i].titulo)),
                                      linha, i % 2);
        relacionadosLayout->addWidget(listas[i].grade, linha + 1, i % 2);
    }
    grpConectadoA = new QGroupBox(relacionados);
    grpConectadoA->setObjectName(QStringLiteral("grpConectadoA"));
    lblConectadoProcesso = Valor(grpConectadoA, QStringLiteral("lblConectadoProcesso"));
    lblConectadoAbertura = Valor(grpConectadoA, QStringLiteral("lblConectadoAbertura"));
    lblConectadoClasse = Valor(grpConectadoA, QStringLiteral("lblConectadoClasse"));
    auto* conectado = new QGridLayout(grpConectadoA);
    LinhasDeValores(
        conectado, 0,
        {{Rotulo(grpConectadoA, {}, QStringLiteral("Processo Principal:")), lblConectadoProcesso},
         {Rotulo(grpConectadoA, {}, QStringLiteral("Data Abertura:")), lblConectadoAbertura},
         {Rotulo(grpConectadoA, {}, QStringLiteral("Classe (CNJ):")), lblConectadoClasse}});
    relacionadosLayout->addWidget(grpConectadoA, 4, 0, 1, 2);
}

// ---- 9 and 10: documents and other items

void TFormResumoProcesso::CriarPaginaDocumentos() {
    QWidget* documentos =
        NovaAba(PagResumo, QStringLiteral("TabDocumentos"), QStringLiteral("Documentos"));
    auto* documentosLayout = new QHBoxLayout(documentos);
    documentosLayout->addWidget(
        NovaGrade(documentos, QStringLiteral("grdDocumento"), SqlDocumento,
                  {QStringLiteral("strTitulo\t30\tDocumento"),
                   QStringLiteral("dtaProcessoDocumento\t18\tData de Criação"),
                   QStringLiteral("bolPublicado\t6\tPublicado")}),
        1);
    txtDocumento = new QTextBrowser(documentos);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    documentosLayout->addWidget(txtDocumento, 2);
}

void TFormResumoProcesso::CriarPaginaOutras() {
    QWidget* outras =
        NovaAba(PagResumo, QStringLiteral("TabOutras"), QStringLiteral("&Outras informações."));
    auto* outrasLayout = new QGridLayout(outras);
    // Each list in a box of its own, two to a row.
    const auto caixa = [this, outras, outrasLayout](int posicao, const QString& titulo,
                                                    const QString& nome, TADOQuery* consulta,
                                                    const QStringList& colunas) {
        TwwDBGrid* grade = NovaGrade(outras, nome, consulta, colunas);
        auto* grupo = new QGroupBox(titulo, outras);
        (new QVBoxLayout(grupo))->addWidget(grade);
        outrasLayout->addWidget(grupo, posicao / 2, posicao % 2);
    };
    caixa(0, QStringLiteral("Objetos"), QStringLiteral("grdObjeto"), SqlObjeto,
          {QStringLiteral("strNumeroInquerito\t12\tNúm. Inquérito"),
           QStringLiteral("strObjeto\t30\tObjeto"),
           QStringLiteral("strTipoObjeto\t15\tTipo do Objeto"),
           QStringLiteral("strMarca\t12\tMarca"), QStringLiteral("strModelo\t12\tModelo")});
    caixa(1, QStringLiteral("Armas"), QStringLiteral("grdArma"), SqlArma,
          {QStringLiteral("strNumeroInquerito\t12\tNúm. Inquérito"),
           QStringLiteral("strArma\t30\tArma"), QStringLiteral("strTipoArma\t15\tTipo de Arma"),
           QStringLiteral("strModelo\t12\tModelo"), QStringLiteral("strMarca\t12\tMarca"),
           QStringLiteral("strNumeroSerie\t12\tNúm. Série")});
    caixa(2, QStringLiteral("Valores"), QStringLiteral("grdValor"), SqlValor,
          {QStringLiteral("strNumeroInquerito\t12\tNúm. Inquérito"),
           QStringLiteral("strValor\t40\tValor")});
    caixa(3, QStringLiteral("CDAs"), QStringLiteral("grdCda"), SqlCda,
          {QStringLiteral("StrCda\t15\tCDA (No.)"), QStringLiteral("DtaEmissao\t12\tEmissão"),
           QStringLiteral("DtaCadastro\t12\tCadastro"), QStringLiteral("MonDivida\t12\tValor (R$)"),
           QStringLiteral("BolCancelado\t10\tSituação"),
           QStringLiteral("StrObservacao\t30\tObservação"),
           QStringLiteral("IntProcessoCdaId\t8\tSequencial")});
}

// ---- wiring

void TFormResumoProcesso::LigarEventos() {
    connect(Fechar, &QPushButton::clicked, this, [this] { reject(); });
    connect(Imprimir, &QPushButton::clicked, this, [this] { ImprimirClick(); });
    connect(ImprimirCapa, &QPushButton::clicked, this, [this] { ImprimirCapaClick(); });
    connect(Partes, &QPushButton::clicked, this, [this] { PartesClick(); });
    connect(grdParte, &QAbstractItemView::doubleClicked, this, [this] { PartesClick(); });
    connect(Movimentar, &QPushButton::clicked, this, [this] { MovimentarClick(); });
    connect(PagResumo, &QTabWidget::currentChanged, this, [this] { PagResumoChange(); });
    SqlParte->AfterScroll = [this](TADOQuery&) { SqlParteAfterScroll(); };
    SqlDistribuicao->AfterScroll = [this](TADOQuery& q) {
        memDistribuicaoObservacao->setPlainText(Texto(&q, "strMotivo"));
    };
    SqlPeticao->AfterScroll = [this](TADOQuery& q) {
        memPeticaoObservacao->setPlainText(Texto(&q, "strObservacao"));
    };
    SqlMovimento->AfterScroll = [this](TADOQuery& q) {
        memMovimentoObservacao->setPlainText(Texto(&q, "strMovimentacao"));
    };
    SqlDocumento->AfterScroll = [this](TADOQuery& q) {
        txtDocumento->setHtml(Texto(&q, "txtDocumento"));
    };
    const auto relacionado = [this](TwwDBGrid* grade, TADOQuery* consulta, bool comarcaDoProcesso) {
        connect(
            grade, &QAbstractItemView::doubleClicked, this, [this, consulta, comarcaDoProcesso] {
                if (!consulta->Active() || consulta->RecNo() < 1) return;
                const int comarca =
                    comarcaDoProcesso
                        ? SqlProcesso->FieldByName("intMunicipioComarcaId").AsInteger()
                        : consulta->FieldByName("intMunicipioComarcaId").AsInteger();
                AbrirResumoRelacionado(consulta->FieldByName("intProcessoId").AsInteger(), comarca);
            });
    };
    relacionado(grdDependentes, SqlDependentes, true);
    relacionado(grdDesmembrado, SqlDesmembrado, false);
    relacionado(grdDependencia, SqlDependencia, false);
    relacionado(grdConexao, SqlConexao, false);
}

void TFormResumoProcesso::TrocarTermos() {
    for (QObject* objeto : findChildren<QLabel*>()) {
        auto* rotulo = static_cast<QLabel*>(objeto);
        if (rotulo->text().contains(QStringLiteral("Cartório"), Qt::CaseInsensitive) ||
            rotulo->text().contains(QStringLiteral("Cartorio"), Qt::CaseInsensitive) ||
            rotulo->text().contains(QStringLiteral("Escrivão"), Qt::CaseInsensitive) ||
            rotulo->text().contains(QStringLiteral("Escrivao"), Qt::CaseInsensitive))
            rotulo->setText(ComTermos(rotulo->text()));
    }
}

// ---------------------------------------------------------------- show, load and close

void TFormResumoProcesso::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (evento->spontaneous()) return;
    FormShow();
}

void TFormResumoProcesso::FormShow() {
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty()) {
        ShowMessage(QStringLiteral("Processo não cadastrado"));
        return;
    }
    const auto marcar = [this](QCheckBox* marca, const char* campo) {
        marca->setChecked(Texto(SqlProcesso, campo) == QLatin1String("S"));
    };
    marcar(bolPlantao, "bolPlantao");
    marcar(bolAssistenciaJudiciaria, "bolAssistenciaJudiciaria");
    marcar(bolParteIsentaCustas, "bolParteIsentaCustas");
    marcar(bolSegredoJustica, "bolSegredoJustica");
    marcar(bolComarcaOrigem, "bolComarcaOrigem");
    lblReuPreso->setVisible(Texto(SqlProcesso, "bolReuPreso") == QLatin1String("S"));
    const bool plantao = bolPlantao->isChecked();
    lblDataPlantao->setVisible(plantao);
    dtaPlantao->setVisible(plantao);
    dtaPlantao->setText(plantao ? Texto(SqlProcesso, "dtaPlantao") : QString());
    CarregarResumo();
}

void TFormResumoProcesso::AbrirDoProcesso(TADOQuery* consulta) {
    consulta->Close();
    const int processo = SqlProcesso->FieldByName("intProcessoId").AsInteger();
    for (const char* nome : {"intProcessoId", "intProcessoPrincipalId", "intProcessoApensadoId"})
        if (Parametro* parametro = consulta->FindParam(QLatin1String(nome))) *parametro = processo;
    if (Parametro* comarca = consulta->FindParam(u"intMunicipioComarcaId"))
        *comarca = SqlProcesso->FieldByName("intMunicipioComarcaId").AsInteger();
    consulta->Open();
}

void TFormResumoProcesso::AbrirDaParte(TADOQuery* consulta) {
    consulta->Close();
    if (!SqlParte->Active() || SqlParte->RecNo() < 1) {
        consulta->ParamByName("intProcessoParteId").Clear();
    } else {
        consulta->ParamByName("intProcessoParteId") =
            SqlParte->FieldByName("intProcessoParteId").AsInteger();
    }
    if (Parametro* processo = consulta->FindParam(u"intProcessoId"))
        *processo = SqlProcesso->FieldByName("intProcessoId").AsInteger();
    if (Parametro* comarca = consulta->FindParam(u"intMunicipioComarcaId"))
        *comarca = SqlProcesso->FieldByName("intMunicipioComarcaId").AsInteger();
    consulta->Open();
}

void TFormResumoProcesso::AbrirMovimentos() {
    const TSessao& sessao = Sessao();
    QString sql = textoMovimento_;
    // A case lying in another sector shows only the movements that sectors
    // outside it may see.
    if (SqlProcesso->FieldByName("intSetorId").AsInteger() != sessao.SetorId)
        sql += kFiltroMovimentoVisivel;
    sql += kOrdemMovimento;
    SqlMovimento->setSql(sql);
    AbrirDoProcesso(SqlMovimento);
}

void TFormResumoProcesso::CarregarResumo() {
    const TSessao& sessao = Sessao();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct RestaurarCursor {
        ~RestaurarCursor() { QApplication::restoreOverrideCursor(); }
    } restaurar;

    strMunicipio->setText(Texto(SqlProcesso, "strMunicipio"));
    dtaAbertura->setText(Texto(SqlProcesso, "dtaAbertura"));
    lblNumero->setText(Texto(SqlProcesso, "strNumeroUnico"));
    strPrateleira->setText(Texto(SqlProcesso, "strPrateleira"));
    strNumeroUnico->setText(Texto(SqlProcesso, "strNumeroUnico"));
    intProcessoId->setText(Texto(SqlProcesso, "intProcessoId"));
    strSetor->setText(Texto(SqlProcesso, "strSetor"));
    strCompetencia->setText(Texto(SqlProcesso, "strCompetencia"));
    strClasseCNJ->setText(Texto(SqlProcesso, "strclassecnjcompleta"));
    strProcessoFase->setText(Texto(SqlProcesso, "strProcessoFase"));
    strProcessoStatus->setText(Texto(SqlProcesso, "strProcessoStatus"));
    intQuantidadeDocumentos->setText(Texto(SqlProcesso, "intQuantidadeDocumentos"));
    intVolumes->setText(Texto(SqlProcesso, "intVolumes"));
    strProcessoPrincipal->setText(SqlProcesso->FieldByName("intProcessoPrincipalId").AsInteger() > 0
                                      ? Texto(SqlProcesso, "strProcessoPrincipalNumeracaoUnica")
                                      : QString());
    strNumeroOrigem->setText(Texto(SqlProcesso, "tblProcessoOrigemintNumeroProcesso"));
    strMunicipioTermoOrigem->setText(Texto(SqlProcesso, "strMunicipioTermoOrigem"));
    strMunicipioComarcaOrigem->setText(Texto(SqlProcesso, "strMunicipioComarcaOrigem"));
    strObservacao->setText(Texto(SqlProcesso, "strObservacao"));
    strNatureza->setText(Texto(SqlProcesso, "strNatureza"));
    strProcedimento->setText(Texto(SqlProcesso, "strProcedimento"));
    strTipoAcao->setText(Texto(SqlProcesso, "strTipoAcao"));
    strDescricaoTipoAcao->setText(Texto(SqlProcesso, "strDescricaoTipoAcao"));
    strLocalizacao->setText(Texto(SqlProcesso, "strLocalizacao"));
    strSituacao->setText(Texto(SqlProcesso, "strObservacaoLocalizacao"));
    dtaLocalizacao->setText(Texto(SqlProcesso, "dtaProcessoLocalizacao"));

    // 1.
    monAcao->setText(
        relatorio::FormatarNumero(kFormatoValor, SqlProcesso->FieldByName("monAcao").AsFloat()));
    // 2.
    AbrirDoProcesso(SqlLocalizacao);
    PagLocalizacao->setCurrentIndex(0);
    // 3.
    AbrirDoProcesso(SqlCartaPrecatoria);
    AbrirDoProcesso(SqlInquerito);
    PagResumo->setTabVisible(PagCartaPrecatoria, !SqlCartaPrecatoria->IsEmpty());
    PagResumo->setTabVisible(PagInquerito, !SqlInquerito->IsEmpty());
    // 4. Excluded parties only for a session with the right to register cases.
    SqlParte->Close();
    SqlParte->ParamByName("bolParteExcluida") =
        sessao.DireitoCadastroProcesso ? QStringLiteral("%") : QStringLiteral("N");
    // Opening runs the party step, also for a case without parties.
    AbrirDoProcesso(SqlParte);
    AbrirDoProcesso(SqlDependentes);
    // 5.
    AbrirMovimentos();
    // 6.
    AbrirDoProcesso(SqlDistribuicao);
    AbrirDoProcesso(SqlPeticao);
    AbrirDoProcesso(SqlCustas);
    // 7.
    for (TADOQuery* consulta :
         {SqlDesmembrado, SqlDependencia, SqlConexao, SqlConectadoA, SqlAssunto, SqlApenso})
        AbrirDoProcesso(consulta);
    const bool relacionados = !SqlDesmembrado->IsEmpty() || !SqlDependencia->IsEmpty() ||
                              !SqlConexao->IsEmpty() || !SqlConectadoA->IsEmpty() ||
                              !SqlApenso->IsEmpty();
    PagResumo->setTabVisible(PagRelacionados, relacionados);
    grpConectadoA->setVisible(!SqlConectadoA->IsEmpty());
    lblConectadoProcesso->setText(Texto(SqlConectadoA, "strNumeroUnico"));
    lblConectadoAbertura->setText(Texto(SqlConectadoA, "dtaAbertura"));
    lblConectadoClasse->setText(Texto(SqlConectadoA, "strClasseCNJ"));
    // 8.
    for (QCheckBox* marca : {bolPlantao, bolAssistenciaJudiciaria, bolParteIsentaCustas,
                             bolSegredoJustica, bolComarcaOrigem}) {
        marca->setAttribute(Qt::WA_TransparentForMouseEvents);
        marca->setFocusPolicy(Qt::NoFocus);
    }
    // 9. Recording a movement: a case of the session's sector, a profile that
    // moves cases (1 or 4), a case in progress (status 1 or 2).
    const int status = SqlProcesso->FieldByName("intProcessoStatusId").AsInteger();
    Movimentar->setVisible(SqlProcesso->FieldByName("intSetorId").AsInteger() == sessao.SetorId &&
                           (sessao.PerfilId == 1 || sessao.PerfilId == 4) &&
                           (status == 1 || status == 2));
    Movimentar->setEnabled(static_cast<bool>(CriarMovimentacao));
    // 10.
    PagResumo->setCurrentIndex(PagProcesso);
    lblJuiz->setText(sessao.ComarcaTipo3 ? QStringLiteral("Juiz Relator:")
                                         : QStringLiteral("Juiz:"));
    strJuiz->setText(Texto(SqlProcesso, "strJuiz"));

    Imprimir->setEnabled(static_cast<bool>(ImprimirFichaProcesso));
    ImprimirCapa->setEnabled(static_cast<bool>(ImprimirCapaProcesso));
    Partes->setEnabled(static_cast<bool>(AbrirCadastroPartes) && !SqlParte->IsEmpty());
}

void TFormResumoProcesso::SqlParteAfterScroll() {
    AbrirDaParte(SqlParteAdvogado);
    if (chkHistoricoParte->isChecked()) AbrirDaParte(SqlParteHistorico);
    if (chkArtigosParte->isChecked()) AbrirDaParte(SqlParteArtigo);
    memParteObservacao->setPlainText(Texto(SqlParte, "strJustificativaExclusao"));
    const QString primeiro = Texto(SqlParte, "Representante1");
    const QString segundo = Texto(SqlParte, "Representante2");
    const bool temPrimeiro =
        SqlParte->RecNo() > 0 && !SqlParte->FieldByName("Representante1").IsNull();
    const bool temSegundo =
        SqlParte->RecNo() > 0 && !SqlParte->FieldByName("Representante2").IsNull();
    lblRepresentante1->setVisible(temPrimeiro);
    Representante1->setVisible(temPrimeiro);
    Representante1->setText(primeiro);
    lblRepresentante2->setVisible(temSegundo);
    Representante2->setVisible(temSegundo);
    Representante2->setText(segundo);
}

void TFormResumoProcesso::PagResumoChange() {
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty()) return;
    if (PagResumo->currentIndex() == PagDocumentos) {
        AbrirDoProcesso(SqlDocumento);
        if (SqlDocumento->IsEmpty()) txtDocumento->clear();
    } else if (PagResumo->currentIndex() == PagOutras) {
        for (TADOQuery* consulta : {SqlObjeto, SqlArma, SqlValor, SqlCda})
            AbrirDoProcesso(consulta);
    }
}

void TFormResumoProcesso::done(int resultado) {
    FormClose();
    QDialog::done(resultado);
}

void TFormResumoProcesso::FormClose() {
    for (TADOQuery* consulta : findChildren<TADOQuery*>())
        if (consulta != SqlProcesso) consulta->Close();
    SqlMovimento->setSql(textoMovimento_);
}

// ---------------------------------------------------------------- keys and clicks

bool TFormResumoProcesso::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->window() == this &&
        (objeto == focusWidget() || objeto == this)) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla >= Qt::Key_F2 && tecla <= Qt::Key_F10) {
            const int indice = tecla - Qt::Key_F2;
            if (PagResumo->isTabVisible(indice)) PagResumo->setCurrentIndex(indice);
            return true;
        }
        if (tecla == Qt::Key_F11) {
            if (Imprimir->isEnabled()) Imprimir->click();
            return true;
        }
        if (tecla == Qt::Key_F12) {
            Fechar->click();
            return true;
        }
    }
    if (evento->type() == QEvent::MouseButtonRelease &&
        (objeto == strNumeroUnico || objeto == intProcessoId)) {
        CopiarNumero(static_cast<QLabel*>(objeto));
        return true;
    }
    if (evento->type() == QEvent::MouseButtonDblClick && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->parentWidget() == grpConectadoA &&
        SqlConectadoA->RecordCount() > 0) {
        AbrirResumoRelacionado(SqlConectadoA->FieldByName("intProcessoId").AsInteger(),
                               SqlConectadoA->FieldByName("intMunicipioComarcaId").AsInteger());
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormResumoProcesso::CopiarNumero(QLabel* rotulo) {
    QApplication::clipboard()->setText(rotulo->text());
    ShowMessage(QStringLiteral("Copiado para área de transferência:\r") + rotulo->text());
}

void TFormResumoProcesso::AbrirResumoRelacionado(int processoId, int comarcaId) {
    auto resumo = std::make_unique<TFormResumoProcesso>(this);
    resumo->SqlProcesso->Close();
    resumo->SqlProcesso->ParamByName("intProcessoId") = processoId;
    resumo->SqlProcesso->ParamByName("intMunicipioComarcaId") = comarcaId;
    resumo->SqlProcesso->Open();
    // The secrecy rule of the rows hides a secret case that the session may
    // not see: it comes back empty and is refused as a masked one is.
    if (resumo->SqlProcesso->IsEmpty()) {
        MensagemAviso(QStringLiteral("Processo em Segredo de Justiça ou de outra secretaria."));
        return;
    }
    if (!TFormEscolherProcessoNovo2::PodeAbrirProcesso(
            Texto(resumo->SqlProcesso, "bolSegredoJustica"),
            resumo->SqlProcesso->FieldByName("intCartorioId").AsInteger(),
            resumo->SqlProcesso->FieldByName("intSetorId").AsInteger()))
        return;
    resumo->exec();
}

void TFormResumoProcesso::ImprimirClick() {
    if (!ImprimirFichaProcesso || !SqlProcesso->Active() || SqlProcesso->IsEmpty()) return;
    int ultimas = 0;
    {
        TFormSelecionarMovimentacoes quantas(this);
        if (quantas.exec() != QDialog::Accepted) return;
        ultimas = quantas.QuantidadeMovimentacoes;
    }
    ImprimirFichaProcesso(this, SqlProcesso->FieldByName("intProcessoId").AsInteger(), ultimas);
}

void TFormResumoProcesso::ImprimirCapaClick() {
    if (!ImprimirCapaProcesso) return;
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty() ||
        SqlProcesso->FieldByName("intProcessoId").IsNull()) {
        ShowMessage(QStringLiteral("Localize um processo."));
        return;
    }
    ImprimirCapaProcesso(SqlProcesso->FieldByName("intProcessoId").AsInteger());
}

void TFormResumoProcesso::PartesClick() {
    if (!AbrirCadastroPartes || !SqlParte->Active() || SqlParte->IsEmpty()) return;
    const TSessao& sessao = Sessao();
    const auto resultado = SqlParte->Result();
    const int coluna = resultado->IndiceColuna(u"intParteId");
    QList<int> ids;
    for (int linha = 0; linha < resultado->Linhas(); ++linha)
        ids.append(Campo(resultado.get(), linha, coluna).AsInteger());
    const int linhaAtual = SqlParte->RecNo();
    AbrirCadastroPartes(this, ids, SqlParte->FieldByName("intParteId").AsInteger(),
                        sessao.PerfilId == 3 || sessao.SetorId == 205);
    SqlParte->setRecNo(linhaAtual);
}

void TFormResumoProcesso::MovimentarClick() {
    if (!CriarMovimentacao || !SqlProcesso->Active() || SqlProcesso->IsEmpty()) return;
    QDialog* movimentacao = CriarMovimentacao(this);
    EntregarProcesso(movimentacao, QStringLiteral("intProcessoId"),
                     SqlProcesso->FieldByName("intProcessoId").AsInteger(), true);
    movimentacao->exec();
    LiberarJanela(movimentacao);
    AbrirMovimentos();
}
