-- The secrecy policy of the rows keyed by a case, made cheap where the case
-- is not secret. Each such row looked its case up in tblProcesso (whose own
-- policy decides), once for every row a statement read: a report over a
-- month of movements paid tens of thousands of look-ups, and the planner,
-- which cannot estimate such a sub-query, guessed that it kept half the rows
-- and planned accordingly (hashing the whole case table, or crossing the JIT
-- thresholds with costs it made up).
--
-- Each row now carries a copy of its case's secrecy flag,
-- bolSegredoProcesso, and the policy reads "the case is not secret, or the
-- case's row is there for the session": a plain comparison of the row's own
-- column, whose statistics the planner knows, for the common row; the case
-- is looked up, as before, only for the rows of a secret case. The rule
-- itself is untouched: a secret case's rows go through tblProcesso's policy
-- exactly as before.
--
-- The copy may only ever err towards 'S' (then the case is looked up, and
-- the answer is the same): a row whose case is missing, or whose copy cannot
-- be trusted, holds 'S'.
--   * Before a row is written with its case key or its copy, a trigger sets
--     the copy from the case itself, read as the owner, whatever the writer
--     put there ('S' when there is no such case).
--   * When a case's flag or key changes, or the case is removed, its rows
--     are marked 'S' and so recomputed by that same trigger.
--   * The triggers fire ALWAYS, also under session_replication_role =
--     replica (bulk loads), so no way of writing leaves a stale 'N'.
--   * A row written by no trigger at all gets the default 'S'.

-- ---------------------------------------------------------------- the copy on each row

-- The tables keyed by a case whose policy only asks whether the case is
-- there (those that add a rule of their own keep their policy). The record
-- of a distribution's draw is not among them: no one may change it, not
-- even to keep a copy, and no report reads it in bulk.
create function fnTabelasCopiaSegredo() returns text[]
    language sql immutable parallel safe
    as $$
    select array[
        'tblaudiencia', 'tblcartaprecatoria', 'tbldistribuicao', 'tblinquerito', 'tblmandado',
        'tblmovimento', 'tblmovimentacao', 'tblprocessoarma', 'tblprocessoassunto',
        'tblprocessocda', 'tblprocessolocalizacao', 'tblprocessoobjeto', 'tblprocessovalor',
        'tblprocessoorigem', 'tblprocessoreferencia', 'tblprocessostatushistorico',
        'tblprocessotestemunha', 'tblprotocoloprocesso', 'tblprotocoloprocessoconcluso',
        'tblsentenca']
    $$;

-- The copy of a row being written, from its case as it stands now.
create function fnCopiarSegredoProcesso() returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
begin
    new.bolSegredoProcesso := coalesce(
        (select p.bolSegredoJustica
           from tblProcesso p
          where p.intProcessoId = new.intProcessoId
            and p.intMunicipioComarcaId = new.intMunicipioComarcaId),
        'S');
    return new;
end
$$;

-- A case whose flag or key changed, or that was removed: its rows (under the
-- old key and the new) are marked 'S', which makes the trigger above set
-- their copy anew.
create function fnPropagarSegredoProcesso() returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_tabela text;
begin
    foreach v_tabela in array fnTabelasCopiaSegredo()
    loop
        execute format('update %I set bolSegredoProcesso = ''S'''
                       ' where intProcessoId = $1 and intMunicipioComarcaId = $2', v_tabela)
            using old.intProcessoId, old.intMunicipioComarcaId;
        if tg_op = 'UPDATE' and (new.intProcessoId, new.intMunicipioComarcaId)
                                is distinct from (old.intProcessoId, old.intMunicipioComarcaId) then
            execute format('update %I set bolSegredoProcesso = ''S'''
                           ' where intProcessoId = $1 and intMunicipioComarcaId = $2', v_tabela)
                using new.intProcessoId, new.intMunicipioComarcaId;
        end if;
    end loop;
    return null;
end
$$;

revoke all on function fnTabelasCopiaSegredo() from public;
revoke all on function fnCopiarSegredoProcesso() from public;
revoke all on function fnPropagarSegredoProcesso() from public;

do $$
declare
    v_tabela text;
begin
    foreach v_tabela in array fnTabelasCopiaSegredo()
    loop
        -- Every row there now gets 'N' without a rewrite; those of a secret
        -- case, or of no case, are then set to 'S'. New rows default to 'S'.
        execute format('alter table %I add column if not exists bolSegredoProcesso char(1)'
                       ' not null default ''N'' check (bolSegredoProcesso in (''S'', ''N''))',
                       v_tabela);
        execute format('update %1$I x set bolSegredoProcesso = ''S'''
                       ' where not exists (select from tblProcesso p'
                       ' where p.intProcessoId = x.intProcessoId'
                       ' and p.intMunicipioComarcaId = x.intMunicipioComarcaId'
                       ' and p.bolSegredoJustica = ''N'')', v_tabela);
        execute format('alter table %I alter column bolSegredoProcesso set default ''S''', v_tabela);
        execute format('drop trigger if exists trgCopiarSegredoProcesso on %I', v_tabela);
        execute format('create trigger trgCopiarSegredoProcesso'
                       ' before insert or update of intProcessoId, intMunicipioComarcaId,'
                       ' bolSegredoProcesso on %I'
                       ' for each row execute function fnCopiarSegredoProcesso()', v_tabela);
        execute format('alter table %I enable always trigger trgCopiarSegredoProcesso', v_tabela);
        -- The rule: a row of a case that is not secret is there; a row of a
        -- secret case is there when the case's row is, as tblProcesso's
        -- policy decides.
        execute format('alter policy polSegredoJustica on %1$I'
                       ' using (bolSegredoProcesso <> ''S'''
                       ' or exists (select from tblProcesso p'
                       ' where p.intProcessoId = %1$I.intProcessoId'
                       ' and p.intMunicipioComarcaId = %1$I.intMunicipioComarcaId))', v_tabela);
    end loop;
end
$$;

-- Only a change of the flag or of the key: the case's form saves every
-- column at each save.
drop trigger if exists trgPropagarSegredoProcesso on tblProcesso;
create trigger trgPropagarSegredoProcesso
    after update of bolSegredoJustica, intProcessoId, intMunicipioComarcaId on tblProcesso
    for each row
    when ((new.bolSegredoJustica, new.intProcessoId, new.intMunicipioComarcaId)
          is distinct from (old.bolSegredoJustica, old.intProcessoId, old.intMunicipioComarcaId))
    execute function fnPropagarSegredoProcesso();
alter table tblProcesso enable always trigger trgPropagarSegredoProcesso;
drop trigger if exists trgPropagarSegredoProcessoExcluido on tblProcesso;
create trigger trgPropagarSegredoProcessoExcluido
    after delete on tblProcesso
    for each row execute function fnPropagarSegredoProcesso();
alter table tblProcesso enable always trigger trgPropagarSegredoProcessoExcluido;

-- ---------------------------------------------------------------- no JIT compilation

-- The reports' statements cost, in the planner's units, far more than the
-- JIT thresholds (the policies' sub-queries count for every row even where
-- the plain comparison decides), so each run of a report compiled its
-- expressions anew: a second and more of a statement that then ran in two.
-- The program runs each statement once, never long enough to win that back.
-- Only the database's owner may change its settings: a migration run by
-- another administrator leaves JIT as the server has it, and says so.
do $$
begin
    execute format('alter database %I set jit = off', current_database());
exception
    when insufficient_privilege then
        raise notice 'JIT continua como o servidor o define: só o dono do banco de dados % pode desligá-lo.',
            current_database();
end
$$;
