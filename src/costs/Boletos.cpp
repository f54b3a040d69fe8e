/*
 * Looks up, checks and inserts payment slips, whose numbers are stored without the check digit.
 * The lookup functions reduce a typed text to its number and answer with an in-memory result whose
 * error column tells the outcome. The classes instead keep the split number as state and record
 * the outcome in Erro and Mensagem, which their validation shows in message boxes. Each office's
 * Validar runs the shared number checks first and its own database tests after them. The costs
 * office then saves through the free InserirBoleto, which repeats the existence test under a lock.
 */
#include "costs/Boletos.h"

#include "framework/DataSetMemoria.h"
#include "framework/FormModelo.h"
#include "framework/Sessao.h"
#include "framework/VerificacoesBoleto.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

const QString kSqlContaDoBoleto = QStringLiteral(
    "select 0 as erro, c.intProcessoId, c.intCustasId, c.monAcao, c.intFaseCustasId,"
    "       sum(d.monCustasDiscriminacao) over (partition by c.intCustasId) as monTotalCustas,"
    "       d.monCustasDiscriminacao, t.strTipoCustas, c.intBoletoId, c.intClasseCnjId,"
    "       cl.strClasseCnj, cl.strClasseCNJDescricao as strclassecnjcompleta,"
    "       c.intCompetenciaId, co.strCompetencia, n.strNatureza, ta.strTipoAcao,"
    "       pr.strProcedimento, b.dtaPagamento as dtapagamento"
    "  from tblCustas c"
    "  join tblBoleto b on b.intBoletoId = c.intBoletoId"
    "                  and b.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "  join tblCustasDiscriminacao d on d.intCustasId = c.intCustasId"
    "                               and d.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "  left join tblTipoCustas t on t.intTipoCustasId = d.intTipoCustasId"
    "  left join tblClasseCNJ cl on cl.intClasseCNJId = c.intClasseCnjId"
    "  left join tblCompetencia co on co.intCompetenciaId = c.intCompetenciaId"
    "  left join tblNatureza n on n.intNaturezaId = c.intNaturezaId"
    "  left join tblTipoAcao ta on ta.intTipoAcaoId = c.intTipoAcaoId"
    "  left join tblProcedimento pr on pr.intProcedimentoId = ta.intProcedimentoId"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and c.intBoletoId = :intBoletoId"
    " order by t.strTipoCustas, c.intCustasId, d.intCustasDiscriminacaoId");

// There is no status filter, so a cancelled slip still occupies its number.
// ConsultarBoletoProcesso and InserirBoleto share this statement and therefore agree on what a
// taken number is. The row with id 0 does not count.
const QString kSqlBoletoNaComarca = QStringLiteral(
    "select b.intBoletoId"
    "  from tblBoleto b"
    " where b.intNumeroBoleto = :intNumeroBoleto"
    "   and b.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and b.intBoletoId <> 0"
    " limit 1");

// The returning clause hands back the id of this very row, which is why the insert is run with
// Open and read like a query.
const QString kSqlInserirBoleto = QStringLiteral(
    "insert into tblBoleto (intNumeroBoleto, dtaBoleto, dtaPagamento, monValorBoleto,"
    "                       bolCustasOuReceita, intBoletoStatusId, intPrazoValidade,"
    "                       intMunicipioComarcaId, bolInternet)"
    " values (:intNumeroBoleto, getdate(), :dtaPagamento, :monValorBoleto,"
    "         :bolCustasOuReceita, :intBoletoStatusId, 30,"
    "         :intMunicipioComarcaId, :bolInternet)"
    " returning intBoletoId");

// The join adds no status condition, but it does require the slip's status to exist in
// tblBoletoStatus.
const QString kSqlBoletoCadastrado = QStringLiteral(
    "select b.intBoletoId"
    "  from tblBoleto b"
    "  join tblBoletoStatus s on s.intBoletoStatusId = b.intBoletoStatusId"
    " where b.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and b.intNumeroBoleto = :intNumeroBoleto"
    " order by b.intBoletoId limit 1");

// Accounts without a case and accounts of the case at hand do not count. For case 50, an account
// with case 0 or 50 is passed over and one with case 51 is a tie.
const QString kSqlBoletoEmOutrasCustas = QStringLiteral(
    "select 1 from tblCustas c"
    "  join tblBoleto b on b.intBoletoId = c.intBoletoId"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and b.intNumeroBoleto = :intNumeroBoleto"
    "   and c.intProcessoId > 0 and c.intProcessoId <> :intProcessoId"
    " limit 1");

// Unlike the statement for other costs, this one takes no case id, so a tie to any case of the
// district counts, the one being handled included.
const QString kSqlBoletoEmProcesso = QStringLiteral(
    "select 1 from tblProcesso p"
    "  join tblBoleto b on b.intBoletoId = p.intBoletoId"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and b.intNumeroBoleto = :intNumeroBoleto"
    " limit 1");

const QString kSqlBoletoEmPeticaoIntermediaria = QStringLiteral(
    "select 1 from tblPeticaoIntermediaria pi"
    "  join tblBoleto b on b.intBoletoId = pi.intBoletoId"
    " where pi.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and b.intNumeroBoleto = :intNumeroBoleto"
    " limit 1");

// The server's code for a row that breaks a unique rule.
const QString kViolacaoUnica = QStringLiteral("23505");

// Only these two lengths are subject to the series test; ConsultarBoleto and SerieRegistrada let
// other lengths through without it. Characters are counted here, not digits.
bool TamanhoDeSerie(const QString& numero) {
    return numero.size() == 11 || numero.size() == 17;
}

// The column name is a parameter because the two lookups name it differently, "erro" and "Erro".
// The dataset is returned already open, so a caller can read the code at once.
std::unique_ptr<DataSetMemoria> SoCodigo(const QString& coluna, int codigo) {
    auto dados = std::make_unique<DataSetMemoria>();
    dados->DefinirColunas({{coluna, TipoCampo::Inteiro}});
    dados->AdicionarLinha({codigo});
    dados->Open();
    return dados;
}

// The number of a typed slip text, after the tests of its check digit and
// length that both lookups run on a text with a hyphen; 0 when they pass.
int SepararNumeroDigitado(const QString& digitado, QString& numero) {
    numero = digitado;
    if (!digitado.contains(u'-')) return 0;
    // Dropping two characters removes the hyphen and the digit: "11111111111-2" gives the number
    // "11111111111" and the digit "2". A text without a hyphen has already returned 0 above, with
    // its number unchecked.
    numero = digitado.left(digitado.size() - 2);
    if (!DigitoBoletoValido(numero, digitado.right(1))) return -2;
    if (digitado.size() < 3) return -3;
    return 0;
}

// No series found and a series id of 0 both mean that the number lies outside the district's
// series.
bool EmSerieDaComarca(Conexao& conexao, const QString& numero, const QString& comarca) {
    return SerieDaComarcaDoBoleto(conexao, numero, comarca).value_or(0) != 0;
}

// The rows of an account already tied to a case: code -7 and no payment date.
std::unique_ptr<DataSetMemoria> ContaDeOutroProcesso(const DataSetMemoria& conta) {
    QVector<ColunaMemoria> colunas;
    // Maps each kept column to its position in the source. With the columns of kSqlContaDoBoleto,
    // dtapagamento is at 17, so origem holds 0 to 16; the mapping stays right if that column
    // moves.
    QVector<int> origem;
    for (int c = 0; c < conta.Colunas().size(); ++c) {
        if (conta.Colunas()[c].Nome.compare(QLatin1String("dtapagamento"), Qt::CaseInsensitive) ==
            0)
            continue;
        colunas.append(conta.Colunas()[c]);
        origem.append(c);
    }
    // This is an index into the source columns, so it is compared with the values in origem and
    // not with positions in the new row.
    const int colunaErro = conta.IndiceColuna(u"erro");
    auto dados = std::make_unique<DataSetMemoria>();
    dados->DefinirColunas(colunas);
    for (int linha = 0; linha < conta.TotalLinhas(); ++linha) {
        QVector<QVariant> valores;
        for (const int c : origem)
            valores.append(c == colunaErro ? QVariant(-7) : conta.ValorBruto(linha, c));
        dados->AdicionarLinha(valores);
    }
    dados->Open();
    return dados;
}

// The reference points into the session, and a TBoletoValido built without a connection keeps it,
// so the session's connection must outlive that object.
Conexao& ConexaoPrincipal() {
    return Sessao().Conexao;
}

}  // namespace

// By the rule in the header, 11111111111 has the weighted sum 53 (44 for weights 2 to 9, then 2 +
// 3 + 4). The remainder by 11 is 9, and 11 - 9 gives the digit 2.
bool DigitoBoletoValido(const QString& numero, const QString& digito) {
    return ValidarDvBoleto(numero, digito);
}

// ---------------------------------------------------------------- lookups

std::unique_ptr<DataSetMemoria> ConsultarBoleto(const QString& NumeroBoleto,
                                                const QString& Comarca) {
    return ConsultarBoleto(ConexaoPrincipal(), NumeroBoleto, Comarca);
}

// The tests run from the text to the account and stop at the first failure, so a code also tells
// what has already passed: -5 means that an uncancelled slip was found, and -6 that its series was
// accepted too.
std::unique_ptr<DataSetMemoria> ConsultarBoleto(Conexao& conexao, const QString& NumeroBoleto,
                                                const QString& Comarca) {
    QString numero;
    if (const int erro = SepararNumeroDigitado(NumeroBoleto, numero); erro != 0)
        return SoCodigo(QStringLiteral("erro"), erro);
    if (!EhNumeroDeBoleto(numero)) return SoCodigo(QStringLiteral("erro"), -4);

    // A missing slip and an id of 0 are treated alike, so the account query below always gets a
    // real id.
    const int boletoId = BoletoNaoCanceladoDaComarca(conexao, numero, Comarca).value_or(0);
    if (boletoId == 0) return SoCodigo(QStringLiteral("erro"), -4);

    if (TamanhoDeSerie(numero) && !EmSerieDaComarca(conexao, numero, Comarca))
        return SoCodigo(QStringLiteral("erro"), -5);

    // One row per item of each account of the district paid by the slip;
    // the total is that of the account's own items.
    Query consulta(conexao, kSqlContaDoBoleto);
    consulta.ParamByName("intMunicipioComarcaId") = Comarca.trimmed();
    consulta.ParamByName("intBoletoId") = boletoId;
    consulta.Open();
    if (consulta.IsEmpty()) return SoCodigo(QStringLiteral("erro"), -6);

    auto conta = std::make_unique<DataSetMemoria>();
    conta->CarregarDaConsulta(consulta);
    conta->First();
    // The case id of the first row decides for the whole result. The rows are then copied rather
    // than relabelled, because the -7 answer also has one column fewer.
    if (conta->FieldByName(u"intProcessoId").AsLargeInt() > 0) return ContaDeOutroProcesso(*conta);
    return conta;
}

std::unique_ptr<DataSetMemoria> ConsultarBoletoProcesso(const QString& NumeroBoleto,
                                                        const QString& Comarca) {
    return ConsultarBoletoProcesso(ConexaoPrincipal(), NumeroBoleto, Comarca);
}

std::unique_ptr<DataSetMemoria> ConsultarBoletoProcesso(Conexao& conexao,
                                                        const QString& NumeroBoleto,
                                                        const QString& Comarca) {
    QString numero;
    if (const int erro = SepararNumeroDigitado(NumeroBoleto, numero); erro != 0)
        return SoCodigo(QStringLiteral("Erro"), erro);
    // The caller registers the number it was told is free: a text that can
    // be no slip number is refused here rather than at that insert.
    if (!EhNumeroDeBoleto(numero)) return SoCodigo(QStringLiteral("Erro"), -3);

    Query consulta(conexao, kSqlBoletoNaComarca);
    consulta.ParamByName("intNumeroBoleto") = numero;
    consulta.ParamByName("intMunicipioComarcaId") = Comarca.trimmed();
    consulta.Open();
    // Here an empty result is the good answer, the reverse of ConsultarBoleto: the number must
    // still be free in the district.
    return SoCodigo(QStringLiteral("Erro"), consulta.IsEmpty() ? 0 : -8);
}

// ---------------------------------------------------------------- insert

int InserirBoleto(Conexao& conexao, const NovoBoleto& boleto) {
    // Inside the caller's transaction a failure must not leave that
    // transaction aborted: the guard is then a savepoint of its own.
    Transacao transacao(conexao);
    // Trimmed once, so that the lock, the lookup and the stored row all use the same number.
    const QString numero = boleto.Numero.trimmed();
    // The lock has to come before the lookup. Taken afterwards, it would let two workstations both
    // find the number free and both go on to insert it.
    TravarNumeroBoleto(conexao, boleto.Comarca, numero);
    // A text that is no slip number cannot match a stored one, so the lookup is skipped and the
    // insert itself has to refuse it.
    if (EhNumeroDeBoleto(numero)) {
        Query existente(conexao, kSqlBoletoNaComarca);
        existente.ParamByName("intNumeroBoleto") = numero;
        existente.ParamByName("intMunicipioComarcaId") = boleto.Comarca.trimmed();
        existente.Open();
        // This leaves without Confirmar, so the guard ends unconfirmed; nothing has been written
        // at this point.
        if (!existente.IsEmpty()) return 0;
    }
    Query insercao(conexao, kSqlInserirBoleto);
    insercao.ParamByName("intNumeroBoleto") = numero;
    if (boleto.DataPagamento.isValid())
        insercao.ParamByName("dtaPagamento") = boleto.DataPagamento;
    else
        insercao.ParamByName("dtaPagamento").Clear();
    if (boleto.Valor.trimmed().isEmpty())
        insercao.ParamByName("monValorBoleto").Clear();
    else
        insercao.ParamByName("monValorBoleto") = boleto.Valor.trimmed();
    // The single character is bound as a one-letter text, 'C' or 'R' according to the kind of
    // slip.
    insercao.ParamByName("bolCustasOuReceita") = QString(boleto.Tipo);
    insercao.ParamByName("intBoletoStatusId") = boleto.StatusId;
    insercao.ParamByName("intMunicipioComarcaId") = boleto.Comarca.trimmed();
    insercao.ParamByName("bolInternet") =
        boleto.Internet ? QStringLiteral("S") : QStringLiteral("N");
    try {
        insercao.Open();
    } catch (const ErroBanco& erro) {
        // Only a broken unique rule becomes the answer 0, the same as a number found under the
        // lock. Any other database error goes on to the caller, and in both cases the guard is
        // left unconfirmed.
        if (erro.sqlState() == kViolacaoUnica) return 0;
        throw;
    }
    const int boletoId = insercao.FieldByName("intBoletoId").AsInteger();
    transacao.Confirmar();
    return boletoId;
}

// ---------------------------------------------------------------- checks

TBoletoValido::TBoletoValido(const QString& NumeroComDv, const QString& Comarca)
    : TBoletoValido(ConexaoPrincipal(), NumeroComDv, Comarca) {}

TBoletoValido::TBoletoValido(Conexao& conexao, const QString& NumeroComDv, const QString& Comarca)
    : Comarca(Comarca), conexao_(conexao) {
    // "11111111111-2" has 13 characters with the hyphen at index 11, so Numero gets the first 11
    // and Dv gets "2". A text of any other length than those accepted leaves both fields empty,
    // and one without a hyphen leaves Dv empty; ValidarNumero reports both as -1.
    if (TamanhoValido(NumeroComDv)) {
        const qsizetype hifen = NumeroComDv.indexOf(u'-');
        if (hifen < 0) {
            Numero = NumeroComDv;
        } else {
            Numero = NumeroComDv.left(hifen);
            Dv = NumeroComDv.mid(hifen + 1, 1);
        }
    }
    // What the split found is seen only through the empty fields.
    Passar();
}

// Returns false so that a check can record its failure and leave in one statement; Passar is its
// counterpart and wipes an earlier failure.
bool TBoletoValido::Falhar(int codigo, const QString& mensagem) {
    Erro = codigo;
    Mensagem = mensagem;
    return false;
}

bool TBoletoValido::Passar() {
    Erro = 0;
    Mensagem.clear();
    return true;
}

bool TBoletoValido::DvInformado() {
    if (Dv.isEmpty()) return Falhar(-1, QStringLiteral("Dígito Verificador (DV) não informado."));
    return Passar();
}

bool TBoletoValido::DvConfere() {
    bool inteiro = false;
    const int digito = Dv.trimmed().toInt(&inteiro);
    // Dv is rewritten as a plain integer text, so a letter or a blank becomes "0" and passes when
    // the number's digit is 0. Callers see the normalised value afterwards.
    Dv = QString::number(inteiro ? digito : 0);
    if (!DigitoBoletoValido(Numero, Dv))
        return Falhar(-2, QStringLiteral("Dígito Verificador (DV) inválido."));
    return Passar();
}

bool TBoletoValido::DvValido() {
    return DvInformado() && DvConfere();
}

// Tests the text it is given, not Numero, so it serves both the typed text in the constructor and
// the split number in ValidarNumero. The accepted lengths with a hyphen are two more than those
// without: 11 + 2 = 13 and 17 + 2 = 19.
bool TBoletoValido::TamanhoValido(const QString& texto) {
    const bool valido = texto.contains(u'-') ? (texto.size() == 13 || texto.size() == 19)
                                             : (texto.size() == 11 || texto.size() == 17);
    if (!valido) return Falhar(-3, QStringLiteral("O Tamanho do Número do Boleto está inválido."));
    return Passar();
}

bool TBoletoValido::SerieRegistrada() {
    if (!TamanhoDeSerie(Numero)) return Passar();
    // A number with other characters than digits lies in no series.
    if (!EhNumeroDeBoleto(Numero) || !EmSerieDaComarca(conexao_, Numero, Comarca))
        return Falhar(-5, QStringLiteral("Boleto não está registrado para esta comarca."));
    return Passar();
}

bool TBoletoValido::ValidarNumero() {
    // The chain stops at the first failure, so Mensagem still belongs to that check when the box
    // opens. The length test on Numero catches a hyphen in the wrong place: "12-3456789012" has 13
    // characters, but its number is only "12". The series lookup comes last because it needs the
    // database.
    if (DvInformado() && DvValido() && TamanhoValido(Numero) && SerieRegistrada()) return true;
    MensagemAviso(Mensagem);
    return false;
}

// ---------------------------------------------------------------- costs office

bool TBoletoValidoContadoria::BoletoExiste() {
    bool existe = false;
    if (EhNumeroDeBoleto(Numero)) {
        Query consulta(conexao_, kSqlBoletoCadastrado);
        consulta.ParamByName("intMunicipioComarcaId") = Comarca.trimmed();
        consulta.ParamByName("intNumeroBoleto") = Numero;
        consulta.Open();
        // For a costs office a missing slip is the wanted case, yet it is recorded as failure -4
        // below. Finding one clears Erro and Mensagem.
        existe = !consulta.IsEmpty() && consulta.FieldByName("intBoletoId").AsInteger() != 0;
    }
    if (!existe) {
        Falhar(-4, QStringLiteral("O Número do Boleto não foi encontrado na tabela de Boletos."));
        return false;
    }
    Passar();
    return true;
}

bool TBoletoValidoContadoria::Validar() {
    ValidarNumero();
    // ValidarNumero has already shown its warning, so this returns without a second box.
    if (Erro != 0) return false;
    if (BoletoExiste()) {
        // The text is written out here because BoletoExiste has just cleared Mensagem. When
        // Validar returns true, Erro is still -4 from that same call, so callers must go by the
        // return value.
        MensagemAviso(QStringLiteral("O Número do Boleto já existe na tabela de Boletos."));
        return false;
    }
    return true;
}

// The payment date and the value keep their defaults in NovoBoleto and are stored as null. The
// leading :: on the call below is required, since this member hides the free function of the same
// name.
int TBoletoValidoContadoria::InserirBoleto(QChar Tipo) {
    NovoBoleto boleto;
    boleto.Numero = Numero;
    boleto.Comarca = Comarca;
    boleto.Tipo = Tipo;
    boleto.StatusId = 1;
    try {
        // Validar looked before the clerk saved: the insert looks again under the number's
        // lock, in its own transaction, so two offices saving one number get one slip.
        const int boletoId = ::InserirBoleto(conexao_, boleto);
        if (boletoId == 0) {
            Falhar(-6, QStringLiteral("O Número do Boleto já existe na tabela de Boletos."));
            MensagemAviso(Mensagem);
            return 0;
        }
        Passar();
        return boletoId;
    } catch (const ErroBanco&) {
        // The code is -6 for a taken number as well, and both return 0; only Mensagem and the kind
        // of box tell the two apart.
        Falhar(-6, QStringLiteral("Não foi possível salvar o boleto."));
        MensagemErro(Mensagem);
        return 0;
    }
}

// ---------------------------------------------------------------- registry office

TBoletoValidoCartorio::TBoletoValidoCartorio(const QString& NumeroComDv, const QString& Comarca,
                                             const QString& ProcessoId)
    : TBoletoValido(NumeroComDv, Comarca), ProcessoId(ProcessoId) {}

TBoletoValidoCartorio::TBoletoValidoCartorio(Conexao& conexao, const QString& NumeroComDv,
                                             const QString& Comarca, const QString& ProcessoId)
    : TBoletoValido(conexao, NumeroComDv, Comarca), ProcessoId(ProcessoId) {}

namespace {

// Whether the statement, given the district and the slip number, finds a row.
bool AchaVinculo(Conexao& conexao, const QString& sql, const QString& comarca,
                 const QString& numero, const QVariant& processoId = {}) {
    if (!EhNumeroDeBoleto(numero)) return false;
    Query consulta(conexao, sql);
    consulta.ParamByName("intMunicipioComarcaId") = comarca.trimmed();
    consulta.ParamByName("intNumeroBoleto") = numero;
    // Only the statement for other costs has this parameter. The default QVariant is invalid and
    // leaves it unbound, while a case id of 0 is valid and is bound.
    if (processoId.isValid()) consulta.ParamByName("intProcessoId") = processoId;
    consulta.Open();
    return !consulta.IsEmpty();
}

}  // namespace

bool TBoletoValidoCartorio::VinculadoOutrasCustas() {
    // A case id that is no number stands for no case: any case differs.
    bool numero = false;
    const qlonglong processo = ProcessoId.trimmed().toLongLong(&numero);
    // True means a tie was found, which is bad news, the reverse of the base class checks. When
    // there is none, Erro and Mensagem stay as they were, so a Validar that succeeds ends with
    // Erro at 0.
    const bool vinculado =
        AchaVinculo(conexao_, kSqlBoletoEmOutrasCustas, Comarca, Numero, numero ? processo : 0);
    if (vinculado)
        Falhar(-7, QStringLiteral("O Número do Boleto já está relacionado a outras Custas."));
    return vinculado;
}

bool TBoletoValidoCartorio::VinculadoProcesso() {
    const bool vinculado = AchaVinculo(conexao_, kSqlBoletoEmProcesso, Comarca, Numero);
    if (vinculado)
        Falhar(-8, QStringLiteral("O Número do Boleto já está relacionado a um Processo."));
    return vinculado;
}

bool TBoletoValidoCartorio::VinculadoPeticaoIntermediaria() {
    const bool vinculado = AchaVinculo(conexao_, kSqlBoletoEmPeticaoIntermediaria, Comarca, Numero);
    if (vinculado)
        Falhar(-9, QStringLiteral(
                       "O Número do Boleto já está relacionado a uma Petição Intermediária."));
    return vinculado;
}

// Each tie test fills Mensagem just before it is shown, and the early returns keep a later test
// from overwriting it. A tie to a petition opens a warning box, the other two an information box.
bool TBoletoValidoCartorio::Validar() {
    ValidarNumero();
    if (Erro != 0) return false;
    if (VinculadoOutrasCustas()) {
        MensagemInformacao(Mensagem);
        return false;
    }
    if (VinculadoProcesso()) {
        MensagemInformacao(Mensagem);
        return false;
    }
    if (VinculadoPeticaoIntermediaria()) {
        MensagemAviso(Mensagem);
        return false;
    }
    return true;
}
