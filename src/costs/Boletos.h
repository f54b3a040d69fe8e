#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <memory>

class Conexao;
class DataSetMemoria;

// Payment slips: the form of a slip number, its check digit, the series a
// district received, and the lookups that forms run before they use a slip.
//
// A slip number has 11 or 17 digits; typed, it is followed by a hyphen and
// one check digit ("11111111111-2"). The database keeps it without the
// digit. Every lookup stays inside one district and compares the number as
// a number; typed texts reach the statements only as parameters.
//
// Each operation runs on the main window's connection, or on the one
// given. Database failures are not caught (ErroBanco reaches the caller),
// except in TBoletoValidoContadoria::InserirBoleto.

// Whether `digito` is the check digit of `numero` (modulo 11, weights 2 to
// 9 from the right; remainders 0 and 1 give 0). The digit counts as its
// integer value; a text that is no whole number counts as "0".
bool DigitoBoletoValido(const QString& numero, const QString& digito);

// A slip issued by the costs office, with its cost account. NumeroBoleto is
// the number as typed, with or without "-digit". Returns rows readable by
// column name without regard to case; the first column `erro` is
//   0  the slip may be used: one row per item of its account, with
//      intProcessoId, intCustasId, monAcao, intFaseCustasId, monTotalCustas
//      (the sum of the account's items), monCustasDiscriminacao,
//      strTipoCustas, intBoletoId, intClasseCnjId, strClasseCnj,
//      strclassecnjcompleta, intCompetenciaId, strCompetencia, strNatureza,
//      strTipoAcao, strProcedimento, dtapagamento (ordered by strTipoCustas);
//  -7  the account already belongs to a case: the same rows, without
//      dtapagamento (callers read intProcessoId and intFaseCustasId);
// or one row with only `erro`:
//  -2  wrong check digit (only a text with a hyphen is checked);
//  -3  a text with a hyphen shorter than 3 characters;
//  -4  no slip of the district with this number that is not cancelled (a
//      number that is no number is found nowhere);
//  -5  a number of 11 or 17 digits outside every series of the district;
//  -6  the slip's account has no items, or there is no account.
std::unique_ptr<DataSetMemoria> ConsultarBoleto(const QString& NumeroBoleto,
                                                const QString& Comarca);
std::unique_ptr<DataSetMemoria> ConsultarBoleto(Conexao& conexao, const QString& NumeroBoleto,
                                                const QString& Comarca);

// A slip bought online, which the district must not know yet. Always one
// row with the single column `Erro`: -2 and -3 as above (and -3 for a
// number that is not made of 1 to 18 digits, which could never be
// registered), -8 a slip of the district with this number exists in any
// status, cancelled included; 0 otherwise.
std::unique_ptr<DataSetMemoria> ConsultarBoletoProcesso(const QString& NumeroBoleto,
                                                        const QString& Comarca);
std::unique_ptr<DataSetMemoria> ConsultarBoletoProcesso(Conexao& conexao,
                                                        const QString& NumeroBoleto,
                                                        const QString& Comarca);

// A new row of tblBoleto.
struct NovoBoleto {
    QString Numero;         // digits, without the check digit
    QString Comarca;        // the district id
    QChar Tipo = u'C';      // 'C' court costs, 'R' miscellaneous revenue
    int StatusId = 1;       // 1 open (issued by the costs office), 2 paid
    QDate DataPagamento;    // invalid: none
    QString Valor;          // decimal text with a point ("120.50"); empty: none
    bool Internet = false;  // bought online (bolInternet 'S')
};

// Inserts the slip, issued now by the server's clock and due in 30 days,
// and returns the intBoletoId of the row it inserted (taken from the insert
// itself, so two workstations inserting at once each get their own row).
//
// One number is one slip of a district: the number's lock is taken
// (TravarNumeroBoleto) and the number looked up again under it, so that a
// number another workstation registered meanwhile, in any status, is found
// and nothing is inserted: the answer is then 0. A row that reaches the
// unique rule of the number all the same (a writer that took no lock) is
// answered 0 too.
//
// Runs on the caller's connection and never commits or rolls back on its
// own: outside a transaction the row is written at once; inside the
// caller's open transaction it stays part of it (and the number stays
// locked until that transaction ends), so the caller's rollback removes it
// again. A failure undoes only this insert (a savepoint inside an open
// transaction, which stays open and usable) and throws ErroBanco.
int InserirBoleto(Conexao& conexao, const NovoBoleto& boleto);

// The checks a form runs on one typed slip number (created for it, used at
// once and freed). The constructor splits the text into Numero and Dv;
// each check returns true when it passes and leaves Erro/Mensagem at 0 and
// empty, or sets its code and message when it fails.
class TBoletoValido {
  public:
    TBoletoValido(const QString& NumeroComDv, const QString& Comarca);
    TBoletoValido(Conexao& conexao, const QString& NumeroComDv, const QString& Comarca);

    QString Numero;    // the digits before the hyphen; empty when the length is wrong
    QString Dv;        // the character after the hyphen; "0" after the digit check when no number
    QString Comarca;   // the district id
    int Erro = 0;      // 0, or the code of the last check that failed
    QString Mensagem;  // the message of the last check that failed

    // -1: no check digit.
    bool DvInformado();
    // DvInformado, then DvConfere.
    bool DvValido();
    // -2: the digit is not the number's (Dv is normalised first).
    bool DvConfere();
    // -3: without a hyphen 11 or 17 characters, with one 13 or 19.
    bool TamanhoValido(const QString& texto);
    // -5: a number of 11 or 17 characters lies in no series of the district
    // (other lengths pass without a lookup).
    bool SerieRegistrada();
    // DvInformado, DvValido, TamanhoValido(Numero), SerieRegistrada, in that
    // order; the first that fails is shown in a warning box.
    bool ValidarNumero();

  protected:
    bool Falhar(int codigo, const QString& mensagem);
    bool Passar();
    Conexao& conexao_;
};

// The costs office issues a new slip with a number of its series.
class TBoletoValidoContadoria : public TBoletoValido {
  public:
    using TBoletoValido::TBoletoValido;

    // True when the district has a slip with this number in any status; when
    // it has none, -4 (which callers of Validar do not read).
    bool BoletoExiste();
    // ValidarNumero, then the number must not exist yet ("O Número do Boleto
    // já existe na tabela de Boletos." in a warning box).
    bool Validar();
    // Inserts the open slip (status 1) of this number for the district and
    // returns its id. The number is checked again under its lock in the same
    // transaction as the insert: one that another workstation took since
    // Validar gives -6, "O Número do Boleto já existe na tabela de Boletos."
    // in a warning box and 0; any other database failure -6, "Não foi
    // possível salvar o boleto." in an error box and 0. Runs on the object's
    // connection as the free InserirBoleto does: it joins an open
    // transaction of the caller and does not commit it.
    int InserirBoleto(QChar Tipo);
};

// A registry office attaches an existing slip to the case ProcessoId.
class TBoletoValidoCartorio : public TBoletoValido {
  public:
    TBoletoValidoCartorio(const QString& NumeroComDv, const QString& Comarca,
                          const QString& ProcessoId);
    TBoletoValidoCartorio(Conexao& conexao, const QString& NumeroComDv, const QString& Comarca,
                          const QString& ProcessoId);

    QString ProcessoId;  // the case's id in decimal

    // Each is true (with its code) when a row of the district ties a slip
    // of this number: -7 a cost account of another case, -8 a case, -9 an
    // intermediate petition.
    bool VinculadoOutrasCustas();
    bool VinculadoProcesso();
    bool VinculadoPeticaoIntermediaria();
    // ValidarNumero, then the three ties in that order; the first found is
    // shown in its box and makes the result false.
    bool Validar();
};
