#include "framework/NumeracaoChaves.h"

#include "framework/Componentes.h"

TravaNumeracao::TravaNumeracao(Conexao& conexao, const QString& tabela) : conexao_(conexao) {
    ExigirIdentificador(tabela);
    if (conexao_.TransacoesAbertas() == 0) {
        conexao_.Executar(QStringLiteral("BEGIN"));
        iniciou_ = true;
    }
    try {
        Query trava(conexao_,
                    QStringLiteral("select pg_advisory_xact_lock(hashtext(lower(:tabela)))"));
        trava.ParamByName(u"tabela") = tabela;
        trava.ExecSQL();
    } catch (...) {
        if (iniciou_ && conexao_.TransacoesAbertas() > 0)
            conexao_.Executar(QStringLiteral("ROLLBACK"));
        iniciou_ = false;
        throw;
    }
}

TravaNumeracao::~TravaNumeracao() {
    if (!iniciou_ || concluida_) return;
    try {
        if (conexao_.TransacoesAbertas() > 0) conexao_.Executar(QStringLiteral("ROLLBACK"));
    } catch (const ErroBanco&) {
        // A lost connection has already dropped the transaction and its lock.
    }
}

void TravaNumeracao::Concluir() {
    concluida_ = true;
    if (iniciou_ && conexao_.TransacoesAbertas() > 0) conexao_.Executar(QStringLiteral("COMMIT"));
}

int ProximoCodigo(Query& rascunho, const QString& tabela, const QString& chave,
                  const QString& condicao, const QVariantMap& parametros) {
    if (tabela.isEmpty() || chave.isEmpty()) return 1;
    ExigirIdentificador(tabela);
    ExigirIdentificador(chave);
    QString sql = QStringLiteral("SELECT MAX(%1) AS %1 FROM %2").arg(chave, tabela);
    if (!condicao.isEmpty()) sql += QStringLiteral("\nWHERE ") + condicao;
    rascunho.setSql(sql);
    for (auto valor = parametros.constBegin(); valor != parametros.constEnd(); ++valor)
        rascunho.ParamByName(valor.key()) = valor.value();
    int maior = 0;
    try {
        rascunho.Open();
        maior = rascunho.FieldByName(chave).AsInteger();
    } catch (...) {
        rascunho.Close();
        rascunho.setSql({});
        throw;
    }
    rascunho.Close();
    rascunho.setSql({});
    return maior + 1;
}
