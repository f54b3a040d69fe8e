#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class TFormCadastrarProcesso;
class TFormCancelarMovimento;
class TFormDjOnline;
class TFormPrePublicacao;
struct MovimentoParaPublicar;
class TFormVincularAssunto;

// The dialogs the movement form opens about its case. Each is shown over the
// parent, or handed to the given stand-in when there is one (the tests answer
// them there).

// A case without any subject: the offer to link one now, on the subject
// form.
void OferecerVincularAssunto(
    QWidget* pai, int processo,
    const std::function<void(TFormVincularAssunto&)>& AoAbrirVincularAssunto);

// The registration hub of a case, without the parties' menu and without
// deleting or sending.
void AbrirCadastroProcesso(
    QWidget* pai, int processoId,
    const std::function<void(TFormCadastrarProcesso&)>& AoAbrirCadastroProcesso);

// The stored movement to cancel, as the list shows it.
struct MovimentoACancelar {
    int processoId = 0;
    int movimentoId = 0;
    QString bolProtocolo;
    QString bolDistribuicao;
    QString bolRedistribuicao;
    QString bolCancelado;
    QString intTipoMovimentoCNJId;
    QString intPerfilId;
};
// Refuses a send, return, distribution, cancelled or automatic movement,
// and for the accountant's profile any other than the accountant's; else
// asks, and cancels with a second user's authorisation on its form. True
// when the movement was cancelled.
bool CancelarMovimento(QWidget* pai, const MovimentoACancelar& movimento,
                       const std::function<void(TFormCancelarMovimento&)>& AoAbrirCancelamento);

// Send and return types: every case has parties (or the user moves it
// anyway), none is appended to an active case, and the user accepts that
// the active appended cases move along; those are left in apensosProtocolo
// for the delivery protocol.
bool ConferirRemessaLote(const QList<int>& lote, QList<int>& apensosProtocolo);

// Receives the case's open conclusion for the session's profile and tells
// the user; false when it failed or another workstation received it first.
bool ReceberConclusoDoProcesso(int processoId);

// The journal's pre-publication of a movement, and the list of publications.
void AbrirPrePublicacao(QWidget* pai, const MovimentoParaPublicar& movimento,
                        const std::function<void(TFormPrePublicacao&)>& AoAbrirPrePublicacao);
void AbrirPublicacoes(QWidget* pai, int movimentoId,
                      const std::function<void(TFormDjOnline&)>& AoAbrirPublicacoes);

// The tree of the types offered; the type chosen, none when the tree was
// closed without a choice.
std::optional<QString> EscolherTipoNaArvore(QWidget* pai, const QString& sqlCatalogo);
