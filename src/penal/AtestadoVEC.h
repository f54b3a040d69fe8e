#pragma once

class Conexao;

// What the convict central writes of a certificate of sentence to be served.
namespace atestado_vec {

// The certificate with its imprisonments and remissions, in one transaction:
// all of it or, when any deletion fails (ErroBanco thrown), nothing.
void ExcluirAtestado(Conexao& conexao, int atestadoId, int comarcaId);

}  // namespace atestado_vec
