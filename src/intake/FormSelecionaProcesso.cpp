/*
 * Asks for a case number, in its six unique parts or as the old plain number, and prints the
 * case's delivery protocol in one copy or three. The constructor binds the queries, builds the
 * controls and lays out four reports whose blocks stay in memory and are filled again for each
 * print. btnImprimirClick turns the typed number into IdProcesso, and AceitarProcesso checks that
 * the case can be read, gathers the attached cases and closes the dialog. Printing is a separate
 * call: ImprimirProtocolo opens the query for IdProcesso, sets the blocks' texts and prints or
 * previews. The intermediate petition's protocol takes its own path, by petition id, through
 * PrepararProtocoloIntermediaria.
 */
#include "intake/FormSelecionaProcesso.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/FormModelo.h"
#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "records/FormEscolherProcessoNovo2.h"

namespace {

const QString kCabecalho = QStringLiteral("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA");
const QString kTituloDistribuicao =
    QStringLiteral("PROTOCOLO DE ENTREGA - RESULTADO DA DISTRIBUIÇÃO");
const QString kTituloRedistribuicao = QStringLiteral("PROTOCOLO DE ENTREGA - REDISTRIBUIÇÃO");
const QString kTituloIntermediaria = QStringLiteral("PROTOCOLO DE ENTREGA");
// Also serves as the mark of an edit in error: AposDigitar compares the edit's colour with this
// one to decide whether to restore the normal background. Painting an edit this colour for another
// purpose would make typing reset it.
const QColor kCorInvalido(0xA6, 0xCA, 0xF0);  // sky blue

// Wide enough for the sequential part alone; the old number has the row to itself and gets the
// larger width. MudarModo switches between the two.
constexpr int kLarguraNumeroUnico = 77;
constexpr int kLarguraNumeroAntigo = 246;
// The length of a whole unique number without punctuation: 7 sequential + 2 check + 4 year + 1
// segment + 2 court + 4 origin = 20. ColunaCodigoBarras builds this form and DividirNumeroCompleto
// takes it apart, so the three must change together.
constexpr int kDigitosCodigoBarras = 20;

// A4 with 6.35 mm margins: 197.3 mm by 284.3 mm to print on; three blocks
// share the height.
constexpr double kMargem = 6.35;
constexpr double kLarguraUtil = 210 - 2 * kMargem;
// Three blocks take 3 * 94 = 282 mm of the 284.3 mm available, so little is left to grow. A taller
// block would push the third copy off the page.
constexpr double kAlturaBloco = 94;
// The longest block, the distribution one, uses 16 lines: 11 mm of heading + 16 * 3.9 = 73.4 mm,
// then 1 mm of gap and a 14 mm bar code end at 88.4 mm, inside the 94 mm. Another line still fits;
// two would not.
constexpr double kLinha = 3.9;
// Where the right half of a two-column line begins. The left half gets 100 mm and the right one
// the remaining 97.3 mm.
constexpr double kColunaDireita = 100;
// The captions' column: the widest caption ("Resp. pela distribuição", 31 mm
// in bold) and a gap, so that no caption runs into its value.
constexpr double kLarguraRotulo = 33;

// How many of the case's parties are under arrest.
const QString kSqlReuPreso = QStringLiteral(
    "SELECT  COUNT(bolpreso) AS QtdeReuPreso from tblprocessoparte"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and bolpreso = 'S'");

// The unique numbers of the cases attached to the case.
const QString kSqlProcessosApensos = QStringLiteral(
    "select distinct p.strNumeroUnico"
    "  from tblProcessoApenso a"
    "  join tblProcesso p on p.intProcessoId = a.intProcessoApensadoId"
    "   and p.intMunicipioComarcaId = a.intMunicipioComarcaId"
    " where a.intProcessoPrincipalId = :intProcessoId"
    "   and a.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by p.strNumeroUnico");

// The origin unit of a clerk's office: the first court it serves.
const QString kSqlUnidadeOrigem = QStringLiteral(
    "select lpad(v.intUnidadeOrigemId::text, 4, '0') as strUnidadeOrigem"
    "  from tblVaraCartorio vc"
    "  join tblVara v on v.intVaraId = vc.intVaraId and v.intMunicipioComarcaId = "
    "vc.intMunicipioComarcaId"
    " where vc.intCartorioId = :intCartorioId and vc.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by vc.intVaraCartorioId"
    " limit 1");

// The receipt of a new case, with its slip, hearing and origin.
QString SqlComprovante() {
    // Passes false for semDistribuicao and true for semUsuario: a case without a distribution
    // gives no row, and callers then report it as nonexistent, while a distribution without a
    // known user still prints. The hearing, origin and letter are scalar subqueries with limit 1,
    // not joins, so several hearings cannot multiply the receipt; the hearing and the origin with
    // the highest id are taken, and the letter with the lowest.
    return TFormSelecionaProcesso::SqlProcessoProtocolo(
        QStringLiteral(", to_char(getdate(), 'DD/MM/YYYY') || ' ' || to_char(getdate(), "
                       "'HH24:MI:SS') as DataAtual"
                       ", vp.strNumeroUnico") +
            TFormSelecionaProcesso::ColunaCodigoBarras(QStringLiteral("vp")) +
            QStringLiteral(
                ", case when b.bolInternet = 'S' then 'Boleto Gerado na Internet' else ' ' end as "
                "strBoleto"
                ", (select to_char(a.dtaDesignada, 'DD/MM/YYYY') || ' ' || to_char(a.dtaDesignada, "
                "'HH24:MI')"
                "          || '   ' || '(' || coalesce(ta.strTipoAudiencia, '') || ')'"
                "     from tblAudiencia a"
                "     left join tblTipoAudiencia ta on ta.intTipoAudienciaId = a.intTipoAudienciaId"
                "    where a.intProcessoId = x.intProcessoId and a.intMunicipioComarcaId = "
                "x.intMunicipioComarcaId"
                "    order by a.intAudienciaId desc limit 1) as strAudiencia"
                ", (select po.intNumeroProcesso from tblProcessoOrigem po"
                "    where po.intProcessoId = x.intProcessoId and po.intMunicipioComarcaId = "
                "x.intMunicipioComarcaId"
                "    order by po.intProcessoOrigemId desc limit 1) as intNumeroProcessoOrigem"
                ", (select cp.strNumero from tblCartaPrecatoria cp"
                "    where cp.intProcessoId = x.intProcessoId and cp.intMunicipioComarcaId = "
                "x.intMunicipioComarcaId"
                "    order by cp.intCartaPrecatoriaId limit 1) as strNumeroCartaPrecatoria"),
        false, true);
}

// The receipt of an intermediate petition.
QString SqlComprovanteIntermediaria() {
    // Just the petition and its case are required; the rest is left joined, so a petition with no
    // slip, party or distribution still gives a row. A non-blank strParteNaoVinculada takes the
    // place of the linked party's name and switches the caption to "Peticionário"; both case
    // expressions test the same condition and must stay alike. Line breaks in the observation
    // become spaces, because the block gives it two lines.
    return QStringLiteral(
               "with parametros as ("
               "    select cast(:intPeticaoIntermediariaId as integer) as "
               "intPeticaoIntermediariaId,"
               "           cast(:intMunicipioComarcaId as integer) as intMunicipioComarcaId)"
               " select to_char(getdate(), 'DD/MM/YYYY') || ' ' || to_char(getdate(), "
               "'HH24:MI:SS') as DataAtual,"
               "        cast(b.intNumeroBoleto as varchar(20)) as intNumeroBoleto, "
               "pet.intBoletoId") +
           TFormSelecionaProcesso::ColunaCodigoBarras(QStringLiteral("p")) +
           QStringLiteral(
               ", case when b.bolInternet = 'S' then 'Boleto gerado pela Internet'"
               "       when pet.bolSemCustas = 'S' then 'Adv não juntou custas pagas' else ' ' end "
               "as strBoleto,"
               "        u.strUsuario as strLogon,"
               "        case when coalesce(btrim(pet.strParteNaoVinculada), '') <> '' then "
               "pet.strParteNaoVinculada"
               "             else pa.strParte end as strParte,"
               "        case when coalesce(btrim(pet.strParteNaoVinculada), '') <> '' then "
               "'Peticionário'"
               "             else 'Parte Autora' end as strCaptionParteAutora,"
               "        p.strNumeroUnico || ' / ' || p.intProcessoId as strNumeroUnico,"
               "        p.intProcessoId, mc.strMunicipio, co.strCompetencia,"
               "        FDescricaoClasseCNJ(p.intClasseCNJId) as strClasseCNJDescricao, "
               "pc.strProcedimento,"
               "        v.strVara, c.strCartorio, c.bolSecretaria, oj.strOficialJustica, "
               "p.intVolumes, p.monAcao,"
               "        pet.monValorDJO as valorDJO, pet.dtaDJO,"
               "        ref.strNumeroUnico as strProcessoReferenciaNumeracaoUnica,"
               "        pet.intPeticaoIntermediariaId, pet.dtaPeticaIntermediaria, "
               "pet.intQuantidadeDocumentos,"
               "        replace(pet.strObservacao, chr(13) || chr(10), ' ') as strObservacao, "
               "tp.strTipoPeticao"
               "   from parametros x"
               "   join tblPeticaoIntermediaria pet on pet.intPeticaoIntermediariaId = "
               "x.intPeticaoIntermediariaId"
               "    and pet.intMunicipioComarcaId = x.intMunicipioComarcaId"
               "   join tblProcesso p on p.intProcessoId = pet.intProcessoId"
               "    and p.intMunicipioComarcaId = pet.intMunicipioComarcaId"
               "   left join tblTipoPeticao tp on tp.intTipoPeticaoId = pet.intTipoPeticaoId"
               "   left join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId"
               "    and pr.intMunicipioComarcaId = p.intMunicipioComarcaId"
               "   left join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId"
               "    and d.intMunicipioComarcaId = pr.intMunicipioComarcaId"
               "   left join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = "
               "d.intMunicipioComarcaId"
               "   left join tblCartorio c on c.intCartorioId = d.intCartorioId"
               "    and c.intMunicipioComarcaId = d.intMunicipioComarcaId"
               "   left join tblOficialJustica oj on oj.intOficialJusticaId = d.intOficialJusticaId"
               "   left join tblUsuario u on u.intUsuarioId = d.intUsuarioId"
               "   left join tblProcesso ref on ref.intProcessoId = d.intProcessoReferenciaId"
               "    and ref.intMunicipioComarcaId = d.intMunicipioComarcaId"
               "   left join tblBoleto b on b.intBoletoId = pet.intBoletoId"
               "    and b.intMunicipioComarcaId = pet.intMunicipioComarcaId"
               "   left join tblProcessoParte ppa on ppa.intProcessoParteId = pet.intProcessoParteId"
               "    and ppa.intMunicipioComarcaId = pet.intMunicipioComarcaId"
               "    and ppa.intProcessoId = pet.intProcessoId"
               "   left join tblParte pa on pa.intParteId = ppa.intParteId"
               "   left join tblMunicipio mc on mc.intMunicipioId = p.intMunicipioComarcaId"
               "   left join tblCompetencia co on co.intCompetenciaId = p.intCompetenciaId"
               "   left join tblProcedimento pc on pc.intProcedimentoId = p.intProcedimentoId");
}

// A caption and its value on one line of a block.
relatorio::Texto& Par(relatorio::Banda& banda, const QString& rotulo, const QString& campo,
                      double x, double y, double largura) {
    // `largura` covers caption and value together: with 100 mm the value gets 100 - 33 = 67 mm,
    // and with the slip number's 60 mm it gets 27 mm. The value's element is returned, not the
    // caption's, so that a caller can chain a number format to it.
    banda.Rotulo(rotulo, x, y, kLarguraRotulo, kLinha).Negrito();
    return banda.Campo(campo, x + kLarguraRotulo, y, largura - kLarguraRotulo, kLinha);
}

}  // namespace

// The variable elements of one block of a protocol.
struct TFormSelecionaProcesso::BlocoProtocolo {
    // The pointers refer to elements that the report's band created and handed out by reference.
    // The block does not own or delete them, so it must not be used after its report is gone.
    relatorio::Texto* titulo = nullptr;
    relatorio::Texto* dataImpressao = nullptr;
    relatorio::Texto* login = nullptr;
    // From here down, every pointer but `cartorio` stays null in an intermediate petition's block,
    // whose layout has no such elements. Code that walks those blocks must not touch them.
    relatorio::Texto* assistencia = nullptr;
    relatorio::Texto* segredo = nullptr;
    relatorio::Texto* reuPreso = nullptr;
    // The caption in front of the office's name, not the name itself, which is an ordinary data
    // field. PrepararProtocolo changes it according to the kind of office.
    relatorio::Texto* cartorio = nullptr;
    // The hidden data field whose text the visible observation shows.
    relatorio::Texto* campoObservacao = nullptr;
    // Filled just before the band prints, from the field named by campoObservacao plus the
    // attached cases. Its element is two lines high and wraps.
    relatorio::Texto* observacao = nullptr;
    // This and the next two are plain labels, not data fields, because an empty value is replaced
    // by a fixed phrase before printing.
    relatorio::Texto* audiencia = nullptr;
    relatorio::Texto* processoOrigem = nullptr;
    relatorio::Texto* cartaPrecatoria = nullptr;
};

namespace {

using Bloco = std::unique_ptr<TFormSelecionaProcesso::BlocoProtocolo>;

}  // namespace

// ---------------------------------------------------------------- queries

QString TFormSelecionaProcesso::SqlProcessoProtocolo(const QString& colunasAdicionais,
                                                     bool semDistribuicao, bool semUsuario) {
    // An inner join drops a case that has no distribution; a left join keeps it, with the
    // distribution's columns null.
    const QString juncaoDistribuicao =
        semDistribuicao ? QStringLiteral(" left join") : QStringLiteral(" join");
    // Without a distribution d.intUsuarioId is null, so an inner join on the user would discard
    // the very row that the left join above kept. That is why semDistribuicao relaxes this join
    // too, whatever semUsuario says.
    const QString juncaoUsuario =
        semDistribuicao || semUsuario ? QStringLiteral(" left join") : QStringLiteral(" join");
    // The two parameters are taken first, so that they are the query's
    // first two whatever the columns add.
    return QStringLiteral(
               "with parametros as ("
               "    select cast(:intProcessoId as integer) as intProcessoId,"
               "           cast(:intMunicipioComarcaId as integer) as intMunicipioComarcaId)"
               " select vp.intProcessoId, vp.intMunicipioComarcaId, vp.intNSequencial, vp.intNDV, "
               "vp.intNAno,"
               "        vp.intNUnidadeOrigemId, vp.strMunicipio, vp.strCompetencia,"
               "        FDescricaoClasseCNJ(vp.intClasseCNJId) as strClasseCNJDescricao,"
               "        vp.intQuantidadeDocumentos, vp.intVolumes, vp.monAcao, "
               "vp.bolAssistenciaJudiciaria,"
               "        vp.bolSegredoJustica, vp.bolReuPreso, vp.intBoletoId,"
               "        p.strParteAtiva, p.strAdvogadoParteAtiva, p.strPartePassiva,"
               "        d.intDistribuicaoId, d.dtaDistribuicao, vp.strTipoDistribuicao, "
               "vp.strVara, vp.strCartorio,"
               "        c.bolSecretaria, vp.strJuiz, e.strEscrivao, oj.strOficialJustica, "
               "d.intProcessoReferenciaId,"
               "        ref.strNumeroUnico as strProcessoReferenciaNumeracaoUnica, d.strMotivo,"
               "        d.bolDistribuicaoOuRedistribuicao, d.intUsuarioId, u.strUsuario as "
               "strLogon,"
               "        replace(vp.strObservacao, chr(13) || chr(10), ' ') as strObservacao,"
               "        cast(b.intNumeroBoleto as varchar(20)) as intNumeroBoleto") +
           colunasAdicionais +
           QStringLiteral(
               "   from parametros x"
               "   join viewProcesso vp on vp.intProcessoId = x.intProcessoId"
               "    and vp.intMunicipioComarcaId = x.intMunicipioComarcaId"
               "   join tblProcesso p on p.intProcessoId = vp.intProcessoId"
               "    and p.intMunicipioComarcaId = vp.intMunicipioComarcaId") +
           juncaoDistribuicao +
           QStringLiteral(
               " tblDistribuicao d on d.intDistribuicaoId = vp.intDistribuicaoId"
               "    and d.intMunicipioComarcaId = vp.intMunicipioComarcaId") +
           juncaoUsuario +
           QStringLiteral(
               " tblUsuario u on u.intUsuarioId = d.intUsuarioId"
               "   left join tblCartorio c on c.intCartorioId = vp.intCartorioId"
               "    and c.intMunicipioComarcaId = vp.intMunicipioComarcaId"
               "   left join tblEscrivao e on e.intEscrivaoId = d.intEscrivaoId"
               "   left join tblOficialJustica oj on oj.intOficialJusticaId = "
               "vp.intOficialJusticaId"
               "   left join tblProcesso ref on ref.intProcessoId = d.intProcessoReferenciaId"
               "    and ref.intMunicipioComarcaId = d.intMunicipioComarcaId"
               "   left join tblBoleto b on b.intBoletoId = vp.intBoletoId"
               "    and b.intMunicipioComarcaId = vp.intMunicipioComarcaId");
}

// Pads the parts to fixed widths and joins them: sequential 123, check 45, year 2010, segment and
// court "805" and origin 1 give 0000123 45 2010 805 0001, 20 digits without the spaces. The text
// starts with a comma, so it must follow another column. It also adds the parameter
// strSegmentoTribunal, which whoever runs the query has to bind. A null part makes the whole
// column null, since || passes null on.
QString TFormSelecionaProcesso::ColunaCodigoBarras(const QString& tabela) {
    // One arg() call is enough for the four places, because it replaces each occurrence of %1 with
    // the alias.
    return QStringLiteral(
               ", lpad(%1.intNSequencial::text, 7, '0') || lpad(%1.intNDV::text, 2, '0') || "
               "%1.intNAno::text"
               "  || cast(:strSegmentoTribunal as text) || lpad(%1.intNUnidadeOrigemId::text, 4, "
               "'0')"
               "  as intCodigoBarras")
        .arg(tabela);
}

// The segment and the court come from the installation's settings, not from the case's row. They
// must add up to three digits for the bar code to reach the 20 that DividirNumeroCompleto expects.
QString TFormSelecionaProcesso::SegmentoTribunalInstalacao() {
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    return instalacao.SegmentoJustica + instalacao.CodigoTribunal;
}

// ---------------------------------------------------------------- creation

TFormSelecionaProcesso::TFormSelecionaProcesso(QWidget* dono)
    : QDialog(dono),
      SqlComprovante1Via(this, QStringLiteral("SqlComprovante1Via"), Sessao().Conexao,
                         SqlComprovante()),
      SqlReuPreso(this, QStringLiteral("SqlReuPreso"), Sessao().Conexao, kSqlReuPreso),
      sqlProcessosApensos(this, QStringLiteral("sqlProcessosApensos"), Sessao().Conexao,
                          kSqlProcessosApensos),
      sqlComprovanteIntermediaria1Via(this, QStringLiteral("sqlComprovanteIntermediaria1Via"),
                                      Sessao().Conexao, SqlComprovanteIntermediaria()),
      SqlUnidadeOrigem(this, QStringLiteral("SqlUnidadeOrigem"), Sessao().Conexao,
                       kSqlUnidadeOrigem) {
    // Opens where the user last left it, at a size that shows its controls.
    new TGeometriaJanela(this);
    setObjectName(QStringLiteral("FormSelecionaProcesso"));
    setWindowTitle(QStringLiteral("Seleciona Processo"));
    // Bound once for the life of the form. The methods that later reopen these queries set just
    // the case or petition and the district, and count on this value staying in place between
    // Close and Open.
    const QString segmentoTribunal = SegmentoTribunalInstalacao();
    SqlComprovante1Via.ParamByName("strSegmentoTribunal") = segmentoTribunal;
    sqlComprovanteIntermediaria1Via.ParamByName("strSegmentoTribunal") = segmentoTribunal;
    CriarControles();
    CriarRelatorios();
}

// Defaulted here rather than in the class because the vectors of blocks hold
// unique_ptr<BlocoProtocolo>, and deleting a block needs the full type, which is defined in this
// file.
TFormSelecionaProcesso::~TFormSelecionaProcesso() = default;

// Builds the dialog from top to bottom: number parts, mode buttons, copies, action buttons. Each
// control gets its object name as it is made, since LigarEventos finds the controls by name at the
// end.
void TFormSelecionaProcesso::CriarControles() {
    auto* layout = new QVBoxLayout(this);
    auto* numero = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Nº Processo:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    numero->addWidget(Label1);
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    // Makes one edit of the number row and ties it to AposDigitar. A `maximo` of 0 or less would
    // leave the edit's length at Qt's default.
    const auto campo = [this, numero](const char* nome, int largura, int maximo) {
        auto* edit = new TEdit(this, QString::fromLatin1(nome));
        edit->setFixedWidth(largura);
        if (maximo > 0) edit->setMaxLength(maximo);
        numero->addWidget(edit);
        // textEdited fires for the user's changes and not for setText, so filling the parts from
        // code (a scanned number, the installation's values, the origin) never makes the focus
        // jump.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { AposDigitar(edit); });
        return edit;
    };
    const auto separador = [this, numero](const char* nome, const char* texto) {
        auto* rotulo = new QLabel(QString::fromLatin1(texto), this);
        rotulo->setObjectName(QString::fromLatin1(nome));
        numero->addWidget(rotulo);
        return rotulo;
    };
    // Narrow, yet it accepts 20 characters, so that a scanned or pasted whole number fits before
    // DividirNumeroCompleto spreads it over the six edits.
    edtPesquisa = campo("edtPesquisa", kLarguraNumeroUnico, kDigitosCodigoBarras);
    Label14 = separador("Label14", "-");
    edDV = campo("edDV", 24, 2);
    Label15 = separador("Label15", ".");
    edAno = campo("edAno", 40, 4);
    Label16 = separador("Label16", ".");
    edJ = campo("edJ", 16, 1);
    Label17 = separador("Label17", ".");
    edTR = campo("edTR", 24, 2);
    Label18 = separador("Label18", ".");
    edUO = campo("edUO", 40, 4);
    // The segment and the court start with the installation's own values. With the segment filled,
    // AposDigitar goes from the year straight to the origin.
    edJ->setText(instalacao.SegmentoJustica);
    edTR->setText(instalacao.CodigoTribunal);
    numero->addStretch(1);
    layout->addLayout(numero);

    auto* modos = new QHBoxLayout;
    btnNumeracaoUnica = new QPushButton(QStringLiteral("F3 Numeração única"), this);
    btnNumeracaoUnica->setObjectName(QStringLiteral("btnNumeracaoUnica"));
    btnNumeroAntigo = new QPushButton(QStringLiteral("F2 Número Antigo"), this);
    btnNumeroAntigo->setObjectName(QStringLiteral("btnNumeroAntigo"));
    btnFaqNumeracaoUnica =
        new QPushButton(QStringLiteral("Dúvidas Frequentes - Numeração Única"), this);
    btnFaqNumeracaoUnica->setObjectName(QStringLiteral("btnFaqNumeracaoUnica"));
    // The FAQ is opened by a function that is installed elsewhere. If it is not there when the
    // dialog is built, the button stays disabled for this dialog's life.
    btnFaqNumeracaoUnica->setEnabled(
        static_cast<bool>(TFormEscolherProcessoNovo2::AbrirFaqNumeracaoUnica));
    for (QPushButton* botao : {btnNumeracaoUnica, btnNumeroAntigo, btnFaqNumeracaoUnica}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // click one of them. TeclaDoFormulario handles Enter instead.
        botao->setAutoDefault(false);
        modos->addWidget(botao);
    }
    modos->addStretch(1);
    layout->addLayout(modos);

    rdgImpressao =
        new TwwRadioGroup(this, QStringLiteral("rdgImpressao"), QStringLiteral("Impressão"));
    rdgImpressao->SetItems({QStringLiteral("1 Via"), QStringLiteral("3 Vias")});
    // Three copies is the starting choice. PrepararProtocolo reads index 1 as three copies, so the
    // order of the items above has a meaning.
    rdgImpressao->SetItemIndex(1);
    // The copies by name, so that the form's keys reach them from the event table.
    const QList<QRadioButton*> vias =
        rdgImpressao->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // Relies on the group creating its buttons as direct children in the order of the items. With
    // fewer than two buttons at() would fail, so the item list and these names must change
    // together.
    vias.at(0)->setObjectName(QStringLiteral("rdgImpressao1Via"));
    vias.at(1)->setObjectName(QStringLiteral("rdgImpressao3Vias"));
    layout->addWidget(rdgImpressao);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    for (QPushButton* botao : {btnImprimir, btnCancelar}) {
        // Enter is the dialog's own key (it runs "&Imprimir" once).
        botao->setAutoDefault(false);
        botao->setDefault(false);
        botoes->addWidget(botao);
    }
    layout->addLayout(botoes);
    // Must come after the last control is named, since the handlers are registered under object
    // names.
    LigarEventos();

    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnNumeracaoUnica, &QPushButton::clicked, this, [this] { btnNumeracaoUnicaClick(); });
    connect(btnNumeroAntigo, &QPushButton::clicked, this, [this] { btnNumeroAntigoClick(); });
    connect(btnFaqNumeracaoUnica, &QPushButton::clicked, this,
            [this] { btnFaqNumeracaoUnicaClick(); });
}

// ---------------------------------------------------------------- the reports

namespace {

// The height of a block's heading; its lines start below it.
constexpr double kAlturaCabecalho = 11;

// The heading every protocol block starts with, its top at `y`: the
// court's name, the print date, the title and the user.
Bloco NovoBloco(relatorio::Banda& banda, double y, const QString& titulo, const QString& sufixo) {
    // Creates the block and fills the elements common to both protocols; the rest is added by the
    // caller. The suffix tells the copies' elements apart: the second of three distribution copies
    // has "Titulo2". The date and user captions are placeholders that the preparation methods
    // overwrite before printing. The title ends at y + 9.5, which leaves 1.5 mm before the first
    // line at y + 11.
    auto bloco = std::make_unique<TFormSelecionaProcesso::BlocoProtocolo>();
    banda.Rotulo(kCabecalho, 0, y, 120, 4.5).Negrito().Tamanho(10);
    bloco->dataImpressao =
        &banda.Rotulo(QStringLiteral("Impresso em:"), 120, y, kLarguraUtil - 120, 4)
             .Nome(QStringLiteral("lblDataImpressao") + sufixo)
             .Direita();
    bloco->titulo = &banda.Rotulo(titulo, 0, y + 5, 130, 4.5)
                         .Nome(QStringLiteral("Titulo") + sufixo)
                         .Negrito()
                         .Tamanho(10);
    bloco->login = &banda.Rotulo(QStringLiteral("Usuário:"), 130, y + 5, kLarguraUtil - 130, 4)
                        .Nome(QStringLiteral("lbllogin") + sufixo)
                        .Direita();
    return bloco;
}

// The bar code of the case that closes every block, below its last line.
void CodigoBarrasBloco(relatorio::Banda& banda, double linha, const QString& sufixo) {
    // Both queries supply intCodigoBarras through ColunaCodigoBarras, so the same element works in
    // either protocol. `linha` must already be past the last line used; the code starts 1 mm below
    // it and is 14 mm high.
    banda.CodigoBarras(QStringLiteral("intCodigoBarras"), 60, linha + 1, 77, 14)
        .LarguraModulo(0.381)
        .Nome(QStringLiteral("CodigoBarras") + sufixo);
}

// One block of the distribution protocol, its top at `y` in the band.
Bloco BlocoDistribuicao(relatorio::Banda& banda, double y, const QString& sufixo) {
    // Lays the block out line by line. `l` holds the top of the current line while its two halves
    // are placed, and a full-width line calls proxima() directly as its argument. Elements whose
    // text depends on the case are kept in the block; the others read their field by themselves.
    Bloco bloco = NovoBloco(banda, y, kTituloDistribuicao, sufixo);
    const auto nome = [&sufixo](const char* base) { return QString::fromLatin1(base) + sufixo; };
    const double metade = kColunaDireita;
    const double direita = kLarguraUtil - kColunaDireita;
    double linha = y + kAlturaCabecalho;
    // Returns the current line's top and moves `linha` on by 3.9 mm: in a block at y = 0 the first
    // call gives 11, the second 14.9. Call it once per line and reuse the result, or the right
    // half ends up one line lower than the left.
    const auto proxima = [&linha] { return std::exchange(linha, linha + kLinha); };
    double l = proxima();
    Par(banda, QStringLiteral("Comarca"), QStringLiteral("strMunicipio"), 0, l, metade);
    banda.Rotulo(QStringLiteral("Nº Processo"), metade, l, kLarguraRotulo, kLinha).Negrito();
    banda
        .Formula(
            [](const relatorio::Contexto& c) {
                // Joins the unique number and the internal id into one text while printing, for
                // example "<number>/123", because this query returns them as separate columns. The
                // intermediate petition's query joins them in SQL.
                return c.Texto("strNumeroUnico") + QStringLiteral("/") + c.Texto("intProcessoId");
            },
            metade + kLarguraRotulo, l, direita - kLarguraRotulo, kLinha)
        .Nome(nome("dbNumeroProcesso"));
    l = proxima();
    Par(banda, QStringLiteral("Competência"), QStringLiteral("strCompetencia"), 0, l, metade);
    Par(banda, QStringLiteral("Vara"), QStringLiteral("strVara"), metade, l, direita);
    Par(banda, QStringLiteral("Classe CNJ"), QStringLiteral("strClasseCNJDescricao"), 0, proxima(),
        kLarguraUtil);
    l = proxima();
    // Written out instead of calling Par, because Par returns the value's element and here the
    // caption is the one that changes from case to case.
    bloco->cartorio = &banda.Rotulo(QStringLiteral("Secretaria"), 0, l, kLarguraRotulo, kLinha)
                           .Nome(nome("lblCartorio"))
                           .Negrito();
    banda.Campo(QStringLiteral("strCartorio"), kLarguraRotulo, l, metade - kLarguraRotulo, kLinha);
    Par(banda, QStringLiteral("Oficial Justiça"), QStringLiteral("strOficialJustica"), metade, l,
        direita);
    l = proxima();
    Par(banda, QStringLiteral("Qtde Docs"), QStringLiteral("intQuantidadeDocumentos"), 0, l,
        metade);
    Par(banda, QStringLiteral("Volumes"), QStringLiteral("intVolumes"), metade, l, direita);
    Par(banda, QStringLiteral("Autor da Ação"), QStringLiteral("strParteAtiva"), 0, proxima(),
        kLarguraUtil);
    Par(banda, QStringLiteral("Advogado"), QStringLiteral("strAdvogadoParteAtiva"), 0, proxima(),
        kLarguraUtil);
    Par(banda, QStringLiteral("Réu da Ação"), QStringLiteral("strPartePassiva"), 0, proxima(),
        kLarguraUtil);
    l = proxima();
    Par(banda, QStringLiteral("Valor da Ação"), QStringLiteral("monAcao"), 0, l, metade)
        .Formato(QStringLiteral("#,##0.00"));
    // The slip number takes 60 mm of the right half, and the note on where the slip was issued
    // gets the remaining 37.3 mm.
    Par(banda, QStringLiteral("Boleto"), QStringLiteral("intNumeroBoleto"), metade, l, 60);
    banda.Campo(QStringLiteral("strBoleto"), metade + 60, l, direita - 60, kLinha);
    l = proxima();
    Par(banda, QStringLiteral("Distribuição"), QStringLiteral("dtaDistribuicao"), 0, l, metade);
    Par(banda, QStringLiteral("Tipo Distribuição"), QStringLiteral("strTipoDistribuicao"), metade,
        l, direita);
    l = proxima();
    Par(banda, QStringLiteral("Processo Referência"),
        QStringLiteral("strProcessoReferenciaNumeracaoUnica"), 0, l, metade);
    Par(banda, QStringLiteral("Resp. pela distribuição"), QStringLiteral("strLogon"), metade, l,
        direita);
    l = proxima();
    banda.Rotulo(QStringLiteral("Audiência"), 0, l, kLarguraRotulo, kLinha).Negrito();
    // Starts empty; the handler set in CriarRelatorios writes the hearing here, or a phrase that
    // says there is none.
    bloco->audiencia = &banda.Rotulo(QString(), kLarguraRotulo, l, metade - kLarguraRotulo, kLinha)
                            .Nome(nome("lblAudiencia"));
    banda.Rotulo(QStringLiteral("Nº Proc. Origem"), metade, l, kLarguraRotulo, kLinha).Negrito();
    bloco->processoOrigem =
        &banda.Rotulo(QString(), metade + kLarguraRotulo, l, direita - kLarguraRotulo, kLinha)
             .Nome(nome("lblProcessoOrigem"));
    l = proxima();
    banda.Rotulo(QStringLiteral("Nº Carta precatória"), 0, l, kLarguraRotulo, kLinha).Negrito();
    bloco->cartaPrecatoria =
        &banda.Rotulo(QString(), kLarguraRotulo, l, metade - kLarguraRotulo, kLinha)
             .Nome(nome("lblCartaPrecatoria"));
    l = proxima();
    banda.Rotulo(QStringLiteral("Observação"), 0, l, kLarguraRotulo, kLinha).Negrito();
    // Never visible, it serves to carry a field name: PrepararProtocolo points it at strMotivo or
    // strObservacao, and the handler reads whichever is named at print time. Its width does not
    // matter for the output.
    bloco->campoObservacao =
        &banda.Campo(QStringLiteral("strObservacao"), kLarguraRotulo, l, 10, kLinha)
             .Nome(nome("dbObservacao"))
             .Visivel(false);
    // Two lines high and wrapping, since it holds the observation or the reason and perhaps the
    // list of attached cases as well.
    bloco->observacao =
        &banda.Rotulo(QString(), kLarguraRotulo, l, kLarguraUtil - kLarguraRotulo, 2 * kLinha)
             .Nome(nome("lblObservacao"))
             .QuebrarLinhas();
    // Skips the second line of the observation; without it the row of flags would print over
    // wrapped text.
    linha += kLinha;
    l = proxima();
    // The three flags share one line in columns of 65, 65 and 67.3 mm. They start empty and
    // PrepararProtocolo writes a flag's words or a single space.
    bloco->assistencia =
        &banda.Rotulo(QString(), 0, l, 65, kLinha).Nome(nome("lblAssistencia")).Negrito();
    bloco->segredo = &banda.Rotulo(QString(), 65, l, 65, kLinha).Nome(nome("lblSegredo")).Negrito();
    bloco->reuPreso = &banda.Rotulo(QString(), 130, l, kLarguraUtil - 130, kLinha)
                           .Nome(nome("lblReuPreso"))
                           .Negrito();
    CodigoBarrasBloco(banda, linha, sufixo);
    return bloco;
}

// One block of the intermediate-petition protocol.
Bloco BlocoIntermediaria(relatorio::Banda& banda, double y, const QString& sufixo) {
    // Same scheme as the distribution block with 13 lines: 11 + 13 * 3.9 = 61.7 mm, so the bar
    // code ends at 76.7 mm. Nearly everything is a bound data field; the date, user and title are
    // what PrepararProtocoloIntermediaria sets.
    Bloco bloco = NovoBloco(banda, y, kTituloIntermediaria, sufixo);
    const auto nome = [&sufixo](const char* base) { return QString::fromLatin1(base) + sufixo; };
    const double metade = kColunaDireita;
    const double direita = kLarguraUtil - kColunaDireita;
    double linha = y + kAlturaCabecalho;
    const auto proxima = [&linha] { return std::exchange(linha, linha + kLinha); };
    double l = proxima();
    Par(banda, QStringLiteral("Comarca"), QStringLiteral("strMunicipio"), 0, l, metade);
    Par(banda, QStringLiteral("Nº Processo"), QStringLiteral("strNumeroUnico"), metade, l, direita);
    l = proxima();
    Par(banda, QStringLiteral("Competência"), QStringLiteral("strCompetencia"), 0, l, metade);
    Par(banda, QStringLiteral("Vara"), QStringLiteral("strVara"), metade, l, direita);
    Par(banda, QStringLiteral("Classe CNJ"), QStringLiteral("strClasseCNJDescricao"), 0, proxima(),
        kLarguraUtil);
    l = proxima();
    Par(banda, QStringLiteral("Procedimento"), QStringLiteral("strProcedimento"), 0, l, metade);
    bloco->cartorio = &banda.Rotulo(QStringLiteral("Secretaria"), metade, l, kLarguraRotulo, kLinha)
                           .Nome(nome("lblCartorio"))
                           .Negrito();
    banda.Campo(QStringLiteral("strCartorio"), metade + kLarguraRotulo, l, direita - kLarguraRotulo,
                kLinha);
    l = proxima();
    Par(banda, QStringLiteral("Data/Hora"), QStringLiteral("dtaPeticaIntermediaria"), 0, l, metade);
    Par(banda, QStringLiteral("Nº Petição"), QStringLiteral("intPeticaoIntermediariaId"), metade, l,
        direita);
    Par(banda, QStringLiteral("Tipo Petição"), QStringLiteral("strTipoPeticao"), 0, proxima(),
        kLarguraUtil);
    l = proxima();
    // The caption is itself a column, "Parte Autora" or "Peticionário", chosen by the query
    // together with the name beside it. A fixed label could contradict the name.
    banda.Campo(QStringLiteral("strCaptionParteAutora"), 0, l, kLarguraRotulo, kLinha).Negrito();
    banda.Campo(QStringLiteral("strParte"), kLarguraRotulo, l, kLarguraUtil - kLarguraRotulo,
                kLinha);
    l = proxima();
    Par(banda, QStringLiteral("Qtde Docs"), QStringLiteral("intQuantidadeDocumentos"), 0, l,
        metade);
    Par(banda, QStringLiteral("Volumes"), QStringLiteral("intVolumes"), metade, l, direita);
    l = proxima();
    Par(banda, QStringLiteral("Oficial Justiça"), QStringLiteral("strOficialJustica"), 0, l,
        metade);
    Par(banda, QStringLiteral("Boleto"), QStringLiteral("intNumeroBoleto"), metade, l, 60);
    banda.Campo(QStringLiteral("strBoleto"), metade + 60, l, direita - 60, kLinha);
    l = proxima();
    Par(banda, QStringLiteral("Valor DJO"), QStringLiteral("valorDJO"), 0, l, metade)
        .Formato(QStringLiteral("#,##0.00"));
    Par(banda, QStringLiteral("Data DJO"), QStringLiteral("dtaDJO"), metade, l, direita);
    Par(banda, QStringLiteral("Processo Referência"),
        QStringLiteral("strProcessoReferenciaNumeracaoUnica"), 0, proxima(), kLarguraUtil);
    l = proxima();
    banda.Rotulo(QStringLiteral("Observação"), 0, l, kLarguraRotulo, kLinha).Negrito();
    // Bound directly to the column and shown, unlike the distribution block's observation: there
    // is no reason to swap in and no attached cases to add, so no handler is needed.
    banda
        .Campo(QStringLiteral("strObservacao"), kLarguraRotulo, l, kLarguraUtil - kLarguraRotulo,
               2 * kLinha)
        .Nome(nome("dbObservacao"))
        .QuebrarLinhas();
    // Makes room for the observation's second line before the bar code.
    linha += kLinha;
    CodigoBarrasBloco(banda, linha, sufixo);
    return bloco;
}

void PrepararRelatorio(relatorio::Relatorio& rel, Query& dados, const QString& nome) {
    // The settings shared by the four reports. The margin has to be the same kMargem that
    // kLarguraUtil was computed from, or the right-aligned texts would leave the printable width.
    rel.Dados(dados).Margens(kMargem).FontePadrao(relatorio::Fonte::Arial(8)).NomeDocumento(nome);
    // The preparation methods refuse an empty query too, by an exception whose message tells the
    // user why nothing prints.
    rel.imprimirSeVazio = false;
}

}  // namespace

// Builds the four reports once. The copies of a report are blocks stacked in a single detail band,
// not repeated records: the query returns the case once and the band draws it one or three times.
void TFormSelecionaProcesso::CriarRelatorios() {
    const auto montar = [](relatorio::Relatorio& rel, Query& dados, const QString& nome, int vias,
                           int primeiroSufixo, bool intermediaria,
                           std::vector<std::unique_ptr<BlocoProtocolo>>& blocos) {
        PrepararRelatorio(rel, dados, nome);
        // One copy gives a band of 94 mm, three give 282 mm, with the blocks' tops at 0, 94 and
        // 188.
        auto& banda = rel.Detalhe().Altura(kAlturaBloco * vias);
        for (int via = 0; via < vias; ++via) {
            // A negative first suffix means none. The calls below give no suffix to the single
            // distribution copy, 1 to 3 to the triple one, 4 to the single petition copy and 5 to
            // 7 to the triple one, so element names do not repeat across the reports.
            const QString sufixo =
                primeiroSufixo < 0 ? QString() : QString::number(primeiroSufixo + via);
            blocos.push_back(intermediaria ? BlocoIntermediaria(banda, via * kAlturaBloco, sufixo)
                                           : BlocoDistribuicao(banda, via * kAlturaBloco, sufixo));
        }
    };
    // The names are the titles of the preview window and of the print job.
    montar(Comprovante1Via, SqlComprovante1Via, QStringLiteral("Protocolo de Entrega"), 1, -1,
           false, blocos1Via_);
    // Reads the same query as the one-copy report. Opening it for one case therefore changes what
    // both reports would print.
    montar(Comprovante3Vias, SqlComprovante1Via, QStringLiteral("Protocolo de Entrega (3 vias)"), 3,
           1, false, blocos3Vias_);
    montar(ComprovanteIntermediaria1Via, sqlComprovanteIntermediaria1Via,
           QStringLiteral("Protocolo de Petição Intermediária"), 1, 4, true,
           blocosIntermediaria1Via_);
    montar(ComprovanteIntermediaria3Vias, sqlComprovanteIntermediaria1Via,
           QStringLiteral("Protocolo de Petição Intermediária (3 vias)"), 3, 5, true,
           blocosIntermediaria3Vias_);

    // Before each detail band: the observation (with the attached cases),
    // the hearing, the origin case and the precatory letter of every block.
    using Blocos = std::vector<std::unique_ptr<BlocoProtocolo>>;
    // Just the two distribution reports get the handler; in the petition's blocks the elements it
    // writes to are null.
    const std::pair<relatorio::Relatorio*, Blocos*> distribuicao[] = {
        {&Comprovante1Via, &blocos1Via_}, {&Comprovante3Vias, &blocos3Vias_}};
    for (const auto& [rel, blocos] : distribuicao) {
        // Runs while the report prints, not when it is prepared, so ProcessosApensos must hold the
        // right case's list until printing ends. The handler keeps `this` and a pointer to a
        // member vector, both of which last as long as the form.
        rel->Detalhe().AntesDeImprimir([this, blocos](relatorio::EventoBanda& evento) {
            const relatorio::Contexto& c = evento.contexto;
            // Returns the field's text, or the given phrase when it is empty. A null hearing thus
            // prints as "Sem audiência cadastrada." instead of a blank that could pass for a
            // printing error.
            const auto ouTexto = [&c](const char* campo, const QString& vazio) {
                const QString valor = c.Texto(campo);
                return valor.isEmpty() ? vazio : valor;
            };
            for (const auto& bloco : *blocos) {
                // Goes through the hidden field's name instead of a fixed column, so a
                // redistribution brings its reason here with no further test.
                QString observacao = c.Texto(bloco->campoObservacao->campo);
                if (!ProcessosApensos.isEmpty())
                    observacao += QStringLiteral("\rProcessos apensados: ") + ProcessosApensos;
                // Assigned as a whole each time. Appending to the label's old text would carry one
                // case's observation into the next print.
                bloco->observacao->texto = observacao;
                bloco->audiencia->texto =
                    ouTexto("strAudiencia", QStringLiteral("Sem audiência cadastrada."));
                bloco->processoOrigem->texto =
                    ouTexto("intNumeroProcessoOrigem", QStringLiteral("Não se aplica"));
                bloco->cartaPrecatoria->texto =
                    ouTexto("strNumeroCartaPrecatoria", QStringLiteral("Não se aplica"));
            }
        });
    }
}

// Opens the receipt for IdProcesso and sets the texts that differ between cases, then returns the
// report for the chosen number of copies. The query is left open, since the report reads its row
// while printing. Throws ErroRelatorio when the case has no row; database errors pass through to
// the caller.
relatorio::Relatorio& TFormSelecionaProcesso::PrepararProtocolo(const OpcoesProtocolo& opcoes) {
    const bool tresVias = rdgImpressao->ItemIndex() == 1;
    relatorio::Relatorio& rel = tresVias ? Comprovante3Vias : Comprovante1Via;
    const auto& blocos = tresVias ? blocos3Vias_ : blocos1Via_;
    TSessao& sessao = Sessao();

    // Closed first because the query may still be open from AceitarProcesso or an earlier print;
    // the new parameters take effect with the Open below.
    SqlComprovante1Via.Close();
    // Text that is not a number converts to 0 instead of raising an error, and the check for an
    // empty result below is what then catches it.
    SqlComprovante1Via.ParamByName("intProcessoId") = IdProcesso.trimmed().toLongLong();
    SqlComprovante1Via.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlComprovante1Via.Open();
    if (SqlComprovante1Via.IsEmpty())
        throw relatorio::ErroRelatorio(
            QStringLiteral("Processo inexistente. Favor verifique o número !"));
    // The case's own flag is the default answer. With reuPresoPelasPartes it is replaced, not
    // combined: a case marked 'S' with no party under arrest prints no "RÉU PRESO".
    bool reuPreso = SqlComprovante1Via.FieldByName("bolReuPreso").AsString() == QLatin1String("S");
    if (opcoes.reuPresoPelasPartes) {
        SqlReuPreso.Close();
        SqlReuPreso.ParamByName("intProcessoId") = IdProcesso.trimmed().toLongLong();
        SqlReuPreso.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        SqlReuPreso.Open();
        // No check for an empty result is needed, as COUNT without grouping returns one row, with
        // 0 when no party matches.
        reuPreso = SqlReuPreso.FieldByName("QtdeReuPreso").AsInteger() >= 1;
    }

    // Gives a flag's words when its column is 'S' and a space otherwise. The space matters: the
    // blocks are reused, so skipping the assignment would leave the previous case's flag on the
    // page.
    const auto marca = [this](const char* campo, const QString& texto) {
        return SqlComprovante1Via.FieldByName(campo).AsString() == QLatin1String("S")
                   ? texto
                   : QStringLiteral(" ");
    };
    const bool redistribuicao =
        SqlComprovante1Via.FieldByName("bolDistribuicaoOuRedistribuicao").AsString() ==
        QLatin1String("R");
    // Compared as the number 1, unlike the neighbouring flags, which hold letters. Without an
    // office the column is null, as its table is left joined.
    const bool secretaria = SqlComprovante1Via.FieldByName("bolSecretaria").AsInteger() == 1;
    const QString dataAtual = SqlComprovante1Via.FieldByName("DataAtual").AsString();
    for (const auto& bloco : blocos) {
        bloco->dataImpressao->texto = QStringLiteral("Impresso em: ") + dataAtual;
        bloco->login->texto = QStringLiteral("Usuário: ") + sessao.Login;
        bloco->assistencia->texto =
            marca("bolAssistenciaJudiciaria", QStringLiteral("ASSISTÊNCIA JUDICIÁRIA"));
        bloco->segredo->texto = marca("bolSegredoJustica", QStringLiteral("SEGREDO DE JUSTIÇA"));
        bloco->reuPreso->texto = reuPreso ? QStringLiteral("RÉU PRESO") : QStringLiteral(" ");
        // A redistribution prints its reason where the observation goes.
        bloco->titulo->texto = redistribuicao ? kTituloRedistribuicao : kTituloDistribuicao;
        // Changes the hidden field's name, not a text. The handler in CriarRelatorios looks at it
        // when the band prints, so it must be set before the report runs, and set back for an
        // ordinary distribution.
        bloco->campoObservacao->campo =
            redistribuicao ? QStringLiteral("strMotivo") : QStringLiteral("strObservacao");
        // The caller chooses the word for a secretariat through the options; other offices are
        // always "Cartório".
        bloco->cartorio->texto = secretaria ? opcoes.rotuloSecretaria : QStringLiteral("Cartório");
    }
    return rel;
}

// Prints or previews the protocol of IdProcesso. In direct printing the result is the report's
// own; after a preview true means that it was shown without an exception, not that paper came out.
// Report and database errors are shown here and give false, so callers need not catch them.
bool TFormSelecionaProcesso::ImprimirProtocolo(const OpcoesProtocolo& opcoes) {
    try {
        relatorio::Relatorio& rel = PrepararProtocolo(opcoes);
        if (ImprimirDireto) return rel.Imprimir(false, this);
        rel.Visualizar(this);
        return true;
    } catch (const relatorio::ErroRelatorio& erro) {
        MensagemErro(erro.mensagem());
    } catch (const ErroBanco& erro) {
        MensagemErro(erro.mensagem());
    }
    return false;
}

// The caller supplies the petition, the title and the number of copies; IdProcesso and the copies
// chosen in the dialog play no part. Errors are not caught here: a missing petition throws
// ErroRelatorio and a failing query ErroBanco, so the caller must be ready for both.
relatorio::Relatorio& TFormSelecionaProcesso::PrepararProtocoloIntermediaria(
    int peticaoIntermediariaId, const QString& titulo, bool tresVias) {
    TSessao& sessao = Sessao();
    sqlComprovanteIntermediaria1Via.Close();
    sqlComprovanteIntermediaria1Via.ParamByName("intPeticaoIntermediariaId") =
        peticaoIntermediariaId;
    sqlComprovanteIntermediaria1Via.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlComprovanteIntermediaria1Via.Open();
    if (sqlComprovanteIntermediaria1Via.IsEmpty())
        throw relatorio::ErroRelatorio(QStringLiteral("Petição intermediária inexistente."));
    const QString dataAtual = sqlComprovanteIntermediaria1Via.FieldByName("DataAtual").AsString();
    // Sets the date, the user and the title, the changing texts this layout has. The flags,
    // hearing and origin elements are null in these blocks.
    for (const auto& bloco : tresVias ? blocosIntermediaria3Vias_ : blocosIntermediaria1Via_) {
        bloco->dataImpressao->texto = QStringLiteral("Impresso em: ") + dataAtual;
        bloco->login->texto = QStringLiteral("Usuário: ") + sessao.Login;
        bloco->titulo->texto = titulo;
    }
    return tresVias ? ComprovanteIntermediaria3Vias : ComprovanteIntermediaria1Via;
}

// ---------------------------------------------------------------- number entry

QList<TEdit*> TFormSelecionaProcesso::Campos() const {
    // The order is a contract: ConferirCampos reports position + 1 to the user, and the arrow keys
    // move to the neighbouring index. Its 6 and the 5 in TeclaNoCampo are this list's size and
    // last index.
    return {edtPesquisa, edDV, edAno, edJ, edTR, edUO};
}

// Runs whenever the dialog is shown, not once, so FormShow has to cope with edits that already
// hold text.
void TFormSelecionaProcesso::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

// Suggests the origin and picks the starting focus. A number already in the first edit sends the
// focus to the print button and leaves the mode as it is. Otherwise entry starts in the unique
// number's mode, unless SomenteVias says that the number is not asked for.
void TFormSelecionaProcesso::FormShow() {
    TSessao& sessao = Sessao();
    // An origin already present is kept, whether typed earlier or set by the caller, and a session
    // without an office has nothing to look up.
    if (edUO->text().isEmpty() && sessao.CartorioId > 0) {
        // Only a convenience: without it the user types the origin.
        try {
            SqlUnidadeOrigem.Close();
            SqlUnidadeOrigem.ParamByName("intCartorioId") = sessao.CartorioId;
            SqlUnidadeOrigem.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            SqlUnidadeOrigem.Open();
            if (!SqlUnidadeOrigem.IsEmpty())
                edUO->setText(SqlUnidadeOrigem.FieldByName("strUnidadeOrigem").AsString());
            SqlUnidadeOrigem.Close();
        } catch (const ErroBanco&) {
            // The origin left empty is asked of the user like any other.
        }
    }
    if (!edtPesquisa->text().isEmpty())
        btnImprimir->setFocus();
    else if (!SomenteVias)
        MudarModo(true);
}

// Switches between the six parts and the single old number. Hidden parts keep their text, so going
// to the old number and back loses nothing.
void TFormSelecionaProcesso::MudarModo(bool numeroUnico) {
    // The flag decides how the first edit is read: btnImprimirClick, DividirNumeroCompleto, the
    // arrow keys and SairDaPesquisa all test it. Changing the visible edits without it would make
    // them disagree with the screen.
    modoNumeroUnico_ = numeroUnico;
    edtPesquisa->setFixedWidth(numeroUnico ? kLarguraNumeroUnico : kLarguraNumeroAntigo);
    for (QWidget* parte : std::initializer_list<QWidget*>{Label14, edDV, Label15, edAno, Label16,
                                                          edJ, Label17, edTR, Label18, edUO})
        parte->setVisible(numeroUnico);
    // A caller may have disabled the edit, and a disabled widget cannot take the focus.
    if (edtPesquisa->isEnabled()) edtPesquisa->setFocus();
}

void TFormSelecionaProcesso::btnNumeracaoUnicaClick() {
    MudarModo(true);
}

void TFormSelecionaProcesso::btnNumeroAntigoClick() {
    MudarModo(false);
}

void TFormSelecionaProcesso::btnFaqNumeracaoUnicaClick() {
    // Tested again at the click, since the button's state was fixed when the dialog was built and
    // the function could have been removed since.
    if (TFormEscolherProcessoNovo2::AbrirFaqNumeracaoUnica)
        TFormEscolherProcessoNovo2::AbrirFaqNumeracaoUnica(this);
}

void TFormSelecionaProcesso::btnCancelarClick() {
    // Leaves Cancelado and IdProcesso as they were; it is AceitarProcesso that sets Cancelado to
    // false.
    reject();
}

// The colour stays until the user types in the edit, when AposDigitar removes it. Text set from
// code does not clear it.
void TFormSelecionaProcesso::MarcarInvalido(TEdit* campo) {
    DefinirCor(campo, kCorInvalido);
    campo->setFocus();
}

// Checks the first `ate` edits in the order of Campos and stops at the first that is not a whole
// number, so the user sees one message at a time. An empty edit fails as well: with the year
// blank, the third edit turns blue and the message names "3º Campo".
bool TFormSelecionaProcesso::ConferirCampos(int ate) {
    const QList<TEdit*> campos = Campos();
    for (int i = 0; i < ate; ++i) {
        bool ok = false;
        // Just the success flag matters; the value is dropped. A leading minus sign counts as a
        // number here, which is why the origin gets a further test in btnImprimirClick.
        campos[i]->text().trimmed().toLongLong(&ok);
        if (!ok) {
            MarcarInvalido(campos[i]);
            MensagemErro(QStringLiteral("Valor Inválido no %1º Campo !").arg(i + 1));
            return false;
        }
    }
    return true;
}

// Spreads a whole number over the six edits: 00001234520108050001 becomes 0000123, 45, 2010, 8, 05
// and 0001. The segment and the court are overwritten too, replacing the installation's values.
void TFormSelecionaProcesso::DividirNumeroCompleto() {
    const QString texto = edtPesquisa->text().trimmed();
    // Any other length is left alone, so an ordinary sequential number passes untouched. It also
    // makes a second call harmless: after the split the first edit holds 7 characters, and both
    // Enter and leaving the edit may call this.
    if (!modoNumeroUnico_ || texto.size() != kDigitosCodigoBarras) return;
    edDV->setText(texto.mid(7, 2));
    edAno->setText(texto.mid(9, 4));
    edJ->setText(texto.mid(13, 1));
    edTR->setText(texto.mid(14, 2));
    edUO->setText(texto.mid(16, 4));
    edtPesquisa->setText(texto.left(7));
}

// Finds IdProcesso and hands it to AceitarProcesso. With SomenteVias the caller has already set
// IdProcesso and the edits are ignored. Each failed check returns with the dialog still open, so
// the user can correct the number.
void TFormSelecionaProcesso::btnImprimirClick() {
    TSessao& sessao = Sessao();
    if (!SomenteVias) {
        if (modoNumeroUnico_) {
            if (!ConferirCampos(6)) return;
            // The search takes the sequential part as text of 7 digits, so a typed "123" becomes
            // "0000123".
            const QString sequencial = edtPesquisa->text().trimmed().rightJustified(7, u'0');
            // Passing through a number drops the leading zeros: "0001" is searched as "1".
            const QString origem = QString::number(edUO->text().trimmed().toLongLong());
            // Both values pass ConferirCampos as numbers but do not identify an origin, so they
            // are refused before the search.
            if (origem == QLatin1String("-1") || origem == QLatin1String("0")) {
                MarcarInvalido(edUO);
                MensagemErro(QStringLiteral("6º  Campo invalido!"));
                return;
            }
            try {
                // The segment and the court are checked as numbers above but take no part in the
                // search, which goes by sequential, check digits, year and origin.
                IdProcesso =
                    sessao.BuscarIdProcesso(sequencial, edDV->text(), edAno->text(), origem);
            } catch (const ErroBanco& erro) {
                MensagemErro(erro.mensagem());
                return;
            }
            // An empty text and "-1" are both treated as no match.
            if (IdProcesso.isEmpty() || IdProcesso == QLatin1String("-1")) {
                ShowMessage(QStringLiteral("Processo não encontrado."));
                return;
            }
        } else {
            // The old number is the case's internal id, so no search is needed; AceitarProcesso
            // finds out whether it exists. IdProcesso is replaced before the check, so it does not
            // keep its former value when the text is refused.
            IdProcesso = edtPesquisa->text().trimmed();
            bool numero = false;
            IdProcesso.toLongLong(&numero);
            if (!numero) {
                MarcarInvalido(edtPesquisa);
                ShowMessage(QStringLiteral("Informe um Número de Processo Válido!"));
                return;
            }
        }
    }
    try {
        // Catches the database errors of the three queries. The dialog then stays open, as
        // accept() is the last step in there.
        AceitarProcesso();
    } catch (const ErroBanco& erro) {
        MensagemErro(erro.mensagem());
    }
}

// Confirms the case by running the receipt's own query, so a number is accepted if the protocol
// has a row to print; a case without a distribution is refused here already. The arrested-party
// count and the attached cases follow, and the dialog closes after they have succeeded.
void TFormSelecionaProcesso::AceitarProcesso() {
    TSessao& sessao = Sessao();
    const qint64 id = IdProcesso.trimmed().toLongLong();
    SqlComprovante1Via.Close();
    SqlComprovante1Via.ParamByName("intProcessoId") = id;
    SqlComprovante1Via.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlComprovante1Via.Open();
    if (SqlComprovante1Via.IsEmpty()) {
        SqlComprovante1Via.Close();
        ShowMessage(QStringLiteral("Processo inexistente. Favor verifique o número !"));
        return;
    }
    // Opened for the accepted case and left open. PrepararProtocolo runs it again by itself when
    // its options ask for the count.
    SqlReuPreso.Close();
    SqlReuPreso.ParamByName("intProcessoId") = id;
    SqlReuPreso.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlReuPreso.Open();
    sqlProcessosApensos.Close();
    sqlProcessosApensos.ParamByName("intProcessoId") = id;
    sqlProcessosApensos.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlProcessosApensos.Open();
    QStringList apensos;
    for (sqlProcessosApensos.First(); !sqlProcessosApensos.Eof(); sqlProcessosApensos.Next())
        apensos.append(sqlProcessosApensos.FieldByName("strNumeroUnico").AsString());
    // The numbers in one text, separated by commas. Rebuilt for each accepted case, it becomes
    // empty when nothing is attached, and the handler then leaves out the "Processos apensados"
    // line.
    ProcessosApensos = apensos.join(QStringLiteral(", "));
    // Set before accept(), which ends the dialog, so that the caller finds it already false.
    Cancelado = false;
    accept();
}

// Called after each change the user types: restores the colour and moves on when a part is full.
// The first edit has no automatic step, since it may be receiving a 20-digit number, and the
// origin is the last part.
void TFormSelecionaProcesso::AposDigitar(TEdit* campo) {
    // Typing takes the error colour away.
    if (CorDe(campo) == kCorInvalido)
        DefinirCor(campo, QApplication::palette(campo).color(QPalette::Base));
    const int tamanho = campo->text().size();
    // The lengths 2, 4, 1 and 2 match the edits' maximum lengths in CriarControles. From the year
    // the focus skips to the origin unless the segment is empty; clearing the segment is thus what
    // brings it and the court back into the typing order.
    if (campo == edDV && tamanho >= 2)
        edAno->setFocus();
    else if (campo == edAno && tamanho >= 4)
        (edJ->text().isEmpty() ? edJ : edUO)->setFocus();
    else if (campo == edJ && tamanho >= 1)
        edTR->setFocus();
    else if (campo == edTR && tamanho >= 2)
        edUO->setFocus();
}

// Returns true when the key is used up and the edit must not see it, false to let the edit act as
// usual. TeclaDoFormulario has already had its turn with the key.
bool TFormSelecionaProcesso::TeclaNoCampo(TEdit* campo, int tecla, const QString& texto) {
    const QList<TEdit*> campos = Campos();
    const int indice = campos.indexOf(campo);
    if (tecla == Qt::Key_Backspace) {
        // In an empty part Backspace steps back to the previous one; with text left, or in the
        // first edit, it deletes as normal.
        if (campo->text().isEmpty() && indice > 0 && modoNumeroUnico_) {
            campos[indice - 1]->setFocus();
            return true;
        }
        return false;
    }
    // Left changes edit wherever the cursor stands in the text. In the old number's mode there is
    // a single edit and the arrow moves the cursor.
    if (tecla == Qt::Key_Left && modoNumeroUnico_ && indice > 0) {
        campos[indice - 1]->setFocus();
        return true;
    }
    if (tecla == Qt::Key_Right && modoNumeroUnico_ && indice < 5) {
        // From the first edit just that edit must be valid, as the others may still be blank; from
        // a later one all six are checked. The key is used up even when the check fails, so the
        // focus stays where ConferirCampos put it.
        if (ConferirCampos(indice == 0 ? 1 : 6)) campos[indice + 1]->setFocus();
        return true;
    }
    // Digits only: any other character is refused.
    if (!texto.isEmpty() && texto.at(0).isPrint() && !texto.at(0).isDigit()) return true;
    // Digits reach the edit, and so do keys with no printable text, such as Tab and Delete.
    return false;
}

void TFormSelecionaProcesso::LigarEventos() {
    // The form's keys work from every edit, both buttons and the copies; the edits then take
    // digits only and move between themselves.
    auto* eventos = new TEventosControles(this);
    // The form's keys come first, and the short-circuit keeps a key they used from reaching the
    // edit's own rules.
    for (TEdit* campo : Campos())
        eventos->Registrar(EventoControle(campo->objectName(), QuandoControle::Tecla,
                                          [this, campo](QKeyEvent& tecla) {
                                              return TeclaDoFormulario(campo, tecla) ||
                                                     TeclaNoCampo(campo, tecla.key(), tecla.text());
                                          }));
    // The focus can rest on a single radio button, so the two are registered besides their group.
    // They pass no origin, so Enter there does not split the number in the first edit.
    for (const char* nome :
         {"btnImprimir", "btnCancelar", "rdgImpressao", "rdgImpressao1Via", "rdgImpressao3Vias"})
        eventos->Registrar(
            EventoControle(QString::fromLatin1(nome), QuandoControle::Tecla,
                           [this](QKeyEvent& tecla) { return TeclaDoFormulario(nullptr, tecla); }));
    eventos->Registrar(EventoControle(edtPesquisa->objectName(), QuandoControle::Sair,
                                      [this] { SairDaPesquisa(); }));
}

void TFormSelecionaProcesso::SairDaPesquisa() {
    // Leaving the first edit: a whole number is taken apart; in the old number's mode the print
    // button comes next.
    DividirNumeroCompleto();
    // Leaving the edit also happens as the dialog closes, when the focus should not be moved; and
    // a user who went to the cancel button must not be pulled away from it.
    if (!modoNumeroUnico_ && isVisible() && QApplication::focusWidget() != btnCancelar)
        btnImprimir->setFocus();
}

// Handles F2, F3 and Enter and returns true for them, so the focused control does not act on the
// key too. `origem` is the edit the key came from, or null for buttons and copies.
bool TFormSelecionaProcesso::TeclaDoFormulario(const QWidget* origem, const QKeyEvent& tecla) {
    switch (tecla.key()) {
        case Qt::Key_F2:
            btnNumeroAntigoClick();
            return true;
        case Qt::Key_F3:
            // F3 is used up even while its button is disabled; it simply does nothing then.
            if (btnNumeracaoUnica->isEnabled()) btnNumeracaoUnicaClick();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter prints from anywhere; a whole number typed or scanned in the first edit is
            // taken apart first. The print's own checks say what is wrong, so the edit does not
            // check again.
            if (origem == edtPesquisa) DividirNumeroCompleto();
            // Runs the handler directly instead of clicking the button, so Enter works the same
            // from the edits, the copies and either button.
            btnImprimirClick();
            return true;
        default:
            return false;
    }
}
