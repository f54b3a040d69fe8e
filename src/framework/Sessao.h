#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "framework/ConfProcesso.h"
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

// The session: the values the logon leaves (who, where, with which profile and
// rights), the one connection through which every statement of the program
// runs, and the small services that forms of every area call on them. The
// main window owns the program's session and registers it; a test registers
// its own on the test database. Forms reach it with Sessao() and never need
// the window.
class TSessao {
  public:
    TSessao();
    ~TSessao();
    TSessao(const TSessao&) = delete;
    TSessao& operator=(const TSessao&) = delete;

    // Makes this the current session (what Sessao() answers) until it is
    // destroyed or another one is registered.
    void Registrar();

    QString Servidor;
    QString BancoDados;
    QString Senha;
    QString Login;
    QString NomePerfil;
    QString LoginPerfil;  // the profile's database role, taken with SET ROLE
    QString SenhaPerfil;  // stays empty: the session logs on as the user
    int ComarcaId = 0;
    int MunicipioPrincipalId = 0;
    int CartorioId = 0;
    int UsuarioId = 0;
    int SetorId = 0;
    int PerfilId = 0;
    int ConfigId = 0;
    bool DireitoAlterarClasse = false;
    bool DireitoCadastroProcesso = false;
    bool DireitoVEC = false;
    bool UsaCentralMandados = false;
    QString TermoCartorio;
    QString TermoEscrivao;
    QString NomeSetor;
    QString VarasSetor;
    QString VarasDistribuicaoExterna;
    bool EnvioPorSetorDestino = false;
    bool EmServidorTeste = false;
    bool ComarcaTipo2 = false;
    bool ComarcaTipo3 = false;
    bool RecebePeticaoInicial = false;
    bool PeriodoExcepcionalAberto = false;
    bool AlternarPendente = false;
    QString HostDiarioOnline;
    QString CaminhoAtualizacao;

    // The shared connection.
    ::Conexao Conexao;

    // The court-type vocabulary, created on first use.
    std::unique_ptr<TConfProcesso> ConfProcesso;
    TConfProcesso& ObterConfProcesso();

    // The internal id (as text) of the district's case with these parts of
    // its unique number; "-1" when there is none. Throws ErroBanco.
    QString BuscarIdProcesso(const QString& sequencial, const QString& dv, const QString& ano,
                             const QString& origem);
    // strNumeroUnico of the district's case with this id; empty when none.
    QString BuscarNumeroUnico(const QString& processoId);
    // Asks whether to go on when the case has arrest warrants awaiting
    // fulfilment; true to go on (also when there are none).
    bool AvisarMandadosPrisao(const QString& processoId, const QString& operacao);
    static QString TextoSqlMandadoPrisao();
    Query SqlMandadoPrisao{Conexao, TextoSqlMandadoPrisao()};
    bool PerfilIrrestrito() const;
    QString CalcularMD5(const QString& texto) const;
    QString LimparDocumento(const QString& texto) const;
    // tipo 1 CPF, 2 CNPJ; throws ErroConversao for a non-digit it reads.
    bool ValidarDigitosCPFCNPJ(const QString& digitos, int tipo) const;
    QString SomenteDigitos(const QString& texto) const;

    // What only the main window can do, installed by the window. Without a
    // window (tests, tools) progress goes nowhere and no menu item counts as
    // visible.
    std::function<void(int passo)> AoAvancarProgresso;
    std::function<bool(const QString& nome)> AoConsultarMenuVisivel;
    // Moves the start-up progress bar on by `passo`.
    void AvancarProgresso(int passo) const;
    // Whether the window's menu item of this name is visible; false when there
    // is no such item.
    bool MenuVisivel(const QString& nome) const;
};

// The current session; throws std::logic_error when there is none.
TSessao& Sessao();
// The current session, or null when there is none.
TSessao* SessaoAtual();
