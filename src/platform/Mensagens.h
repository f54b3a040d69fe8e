#pragma once

#include <QString>

class QWidget;

// Every message box, confirmation and prompt of the program goes through the
// current ServicoMensagens. The program uses the one that shows dialogs; tests
// put in one that records each message and gives scripted answers.

enum class TipoMensagem { Erro, Aviso, Informacao, Simples, Confirmacao };
enum class Botoes { Ok, SimNao, SimNaoCancelar, OkCancelar };
enum class Resposta { Ok, Sim, Nao, Cancelar };

class ServicoMensagens {
  public:
    virtual ~ServicoMensagens() = default;
    virtual Resposta Mostrar(TipoMensagem tipo, const QString& texto, Botoes botoes,
                             const QString& titulo) = 0;
    // Asks for one text; valor comes in as the suggestion and goes out as typed.
    // False when the user cancelled.
    virtual bool PedirTexto(const QString& titulo, const QString& rotulo, QString& valor,
                            bool senha) = 0;
};

// The service in use; never null.
ServicoMensagens& Mensagens();
// Replaces the service (tests); returns the previous one. Null restores the
// dialogs.
ServicoMensagens* DefinirServicoMensagens(ServicoMensagens* servico);

// The shapes the forms use.
void ShowMessage(const QString& texto);
void MensagemErro(const QString& texto);
void MensagemAviso(const QString& texto);
void MensagemInformacao(const QString& texto);
Resposta MessageDlg(const QString& texto, TipoMensagem tipo, Botoes botoes);
// Yes/No question; true for Yes.
bool Confirmar(const QString& texto, TipoMensagem tipo = TipoMensagem::Confirmacao);
bool InputQuery(const QString& titulo, const QString& rotulo, QString& valor);
bool InputSenha(const QString& titulo, const QString& rotulo, QString& valor);
