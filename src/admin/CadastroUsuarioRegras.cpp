/*
 * Holds the decisions of the user register as functions over values the caller has already read;
 * none of them touches the database or the screen. Each Recusa function tests its conditions in a
 * fixed order and returns the first refusal, or nullopt when the action may go on. A refusal
 * carries the message, its kind and the name of the field concerned, left empty when no single
 * field is to blame. The result of DireitoSobreUsuario reaches the later checks as TemDireito.
 */
#include "admin/CadastroUsuarioRegras.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include "framework/Vocabulario.h"

namespace {

// There are 24 capitals, 24 small letters and 8 digits, 56 in all, so twelve draws give about 70
// bits. The draw takes its range from the string's size, so the alphabet can change without
// touching the loop.
const QString kAlfabetoSenha =
    QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789");
constexpr int kTamanhoSenha = 12;
constexpr int kPerfilReservado = 10;

}  // namespace

QString GerarSenhaTemporaria() {
    QRandomGenerator* fonte = QRandomGenerator::system();
    QString senha;
    senha.reserve(kTamanhoSenha);
    // bounded excludes its upper end, so the index runs from 0 to 55 and stays inside the
    // alphabet. The draws are independent: a password may come out without a digit.
    for (int i = 0; i < kTamanhoSenha; ++i)
        senha.append(kAlfabetoSenha.at(fonte->bounded(int(kAlfabetoSenha.size()))));
    return senha;
}

// The anchors make the whole text count: "setor_1.a" passes, while "setor-1", an accented letter
// or an empty text fails. The expression is built once, on the first call.
bool LoginValido(const QString& login) {
    static const QRegularExpression kLogin(QStringLiteral("^[A-Za-z0-9._]{1,63}$"));
    return kLogin.match(login).hasMatch();
}

// For a restricted operator 5, user 5 gives false, user 8 gives true, and user 8 holding the
// unrestricted profile gives false. An unrestricted operator may change even his own record.
bool DireitoSobreUsuario(const DadosDireitoUsuario& dados) {
    if (dados.Irrestrito) return true;
    return !dados.UsuarioIrrestrito && dados.UsuarioId != dados.OperadorId;
}

// The form of the login is tested only when inserting, so an existing user whose login breaks the
// rule can still be edited. TemDireito counts only when editing. The trimmed login serves these
// checks alone; dados.Login keeps its spaces.
std::optional<Recusa> RecusaUsuario(const DadosUsuario& dados) {
    const QString login = dados.Login.trimmed();
    if (login.isEmpty())
        return Recusa{QStringLiteral("É preciso informar o Nome do Usuário!"), TipoMensagem::Aviso,
                      -1, QStringLiteral("strUsuario")};
    if (dados.Matricula.trimmed().isEmpty())
        return Recusa{QStringLiteral("É preciso informar a Matrícula do Usuário!"),
                      TipoMensagem::Aviso, -1, QStringLiteral("strMatricula")};
    if (dados.Inserindo) {
        if (!LoginValido(login))
            return Recusa{QStringLiteral("O login aceita só letras, dígitos, \".\" e \"_\", até "
                                         "63 caracteres."),
                          TipoMensagem::Aviso, -1, QStringLiteral("strUsuario")};
        if (dados.Existente)
            return Recusa{QStringLiteral("Você está informando um(a) LOGIN/MATRÍCULA JÁ "
                                         "EXISTENTE no sistema."),
                          TipoMensagem::Erro, -1, QStringLiteral("strUsuario")};
        return std::nullopt;
    }
    if (!dados.TemDireito)
        return Recusa{QStringLiteral("Operação não permitida."), TipoMensagem::Aviso, -1, {}};
    return std::nullopt;
}

// A restricted operator is refused kPerfilReservado and perfil::Administrador; any other profile
// id passes, including 0, which RecusaPerfilUsuario has turned away before it calls this.
bool PerfilConcedivel(int perfilId, bool irrestrito) {
    return irrestrito || (perfilId != kPerfilReservado && perfilId != perfil::Administrador);
}

// Missing choices come first: otherwise a comarca of 0 would be reported to a restricted operator
// as someone else's comarca. The duplicate comes last, so it is only mentioned to an operator who
// may grant the profile.
std::optional<Recusa> RecusaPerfilUsuario(const DadosPerfilUsuario& dados) {
    if (dados.ComarcaId == 0)
        return Recusa{QStringLiteral("Você deve selecionar a comarca."), TipoMensagem::Erro, -1,
                      QStringLiteral("cbComarcaPerfil")};
    if (dados.PerfilId == 0)
        return Recusa{QStringLiteral("Você deve selecionar o Perfil."), TipoMensagem::Erro, -1,
                      QStringLiteral("cbPerfil")};
    if (dados.SetorId == 0)
        return Recusa{QStringLiteral("Você deve selecionar o Setor."), TipoMensagem::Erro, -1,
                      QStringLiteral("cbSetorPerfil")};
    if (!dados.Irrestrito && dados.ComarcaId != dados.ComarcaSessao)
        return Recusa{QStringLiteral("Só pode inserir ou alterar usuários de sua própria comarca"),
                      TipoMensagem::Informacao, -1, QStringLiteral("cbComarcaPerfil")};
    if (!dados.TemDireito || !PerfilConcedivel(dados.PerfilId, dados.Irrestrito))
        return Recusa{QStringLiteral("Operação não permitida para o usuário logado."),
                      TipoMensagem::Aviso,
                      -1,
                      {}};
    if (dados.Duplicado)
        return Recusa{QStringLiteral("Perfil já está cadastrado nesta comarca, neste setor.\r"
                                     "Favor altere o perfil do usuário e tente salvar novamente."),
                      TipoMensagem::Erro, -1, QStringLiteral("cbPerfil")};
    return std::nullopt;
}

// Carregado is tested first because the other values describe the loaded user.
std::optional<Recusa> RecusaZerarSenha(const DadosZerarSenha& dados) {
    if (!dados.Carregado)
        return Recusa{QStringLiteral("Não foi possível zerar a senha. O Usuário deve estar "
                                     "cadastrado."),
                      TipoMensagem::Simples,
                      -1,
                      {}};
    if (!dados.Irrestrito && dados.UsuarioIrrestrito)
        return Recusa{QStringLiteral("Não foi possível zerar a senha, pois o usuário ") +
                          dados.Login + QStringLiteral(" possui cadastro restrito."),
                      TipoMensagem::Aviso,
                      -1,
                      {}};
    return std::nullopt;
}

std::optional<Recusa> RecusaSetorSemComarca(int comarcaId) {
    if (comarcaId != 0) return std::nullopt;
    return Recusa{QStringLiteral("Favor selecione a Comarca antes."), TipoMensagem::Simples, -1,
                  QStringLiteral("cbComarcaPerfil")};
}

// The returned text holds the password in plain form.
QString MensagemSenhaTemporaria(const QString& login, const QString& senha) {
    return QStringLiteral("Senha zerada com sucesso. A nova senha de ") + login +
           QStringLiteral(" é ") + senha;
}
