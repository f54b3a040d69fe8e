-- The distribution procedures go to the menus that distribute, not to every
-- profile; and the record of the draws cannot be emptied.

-- ---------------------------------------------------------------- distribution procedures

-- Every profile holds rollumorapg, so a right given to it is a right of a
-- magistrate or an administrator as well: the procedures that create or
-- move a case leave it.
revoke execute on function SP_Distribuicao, SP_DistribuicaoLote, SP_DistribuicaoLoteLC140
    from rollumorapg;

-- A new case is distributed by the initial petition of the pre-distribution
-- menu, by the initial petition of the external distribution menu and by
-- the registration of a case with a typed number ("Cadastrar Processo" of
-- the distribution menu, shown by its own role, and of the external one).
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolPreDistribuicao', 'rolDistribuicaoExterna',
                                   'rolDistribuicaoCadastroProcesso']
    loop
        execute format('grant execute on function SP_Distribuicao to %I', v_papel);
    end loop;
end
$$;

-- An existing case is redistributed only from the "Redistribuição de
-- Processo" and "Redistribuição Especial (LC 140)" items of the
-- pre-distribution menu.
grant execute on function SP_DistribuicaoLote, SP_DistribuicaoLoteLC140 to "rolPreDistribuicao";

-- ---------------------------------------------------------------- record of the draws

-- Row triggers do not see TRUNCATE, which would empty the record at once,
-- even for the table's owner; the same refusal covers it.
create trigger trgSorteioImutavelTruncate before truncate on tblSorteioDistribuicao
    for each statement execute function fnTrgSorteioImutavel();
