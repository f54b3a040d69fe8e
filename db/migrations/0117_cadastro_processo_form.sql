-- The case registration screen opens the weapon, object, value and subject
-- screens with its keys. Every role whose menu reaches it holds their
-- writes: the external distribution and the distribution's own case
-- registration role had only reading.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolDistribuicaoCadastroProcesso', 'rolDistribuicaoExterna'] loop
        execute format('grant insert, update, delete on tblProcessoArma, tblProcessoObjeto,'
                       ' tblProcessoValor, tblProcessoCda to %I', v_papel);
    end loop;
    execute format('grant insert, update, delete on tblProcessoAssunto to %I',
                   'rolDistribuicaoCadastroProcesso');
    execute format('grant execute on function fnTravarAssuntosProcesso(integer, integer) to %I',
                   'rolDistribuicaoCadastroProcesso');
    execute format('grant execute on function sp_CadastrarProcessoAssunto(integer, integer, integer,'
                   ' text, integer) to %I', 'rolDistribuicaoCadastroProcesso');
    execute format('grant execute on function fnMoverProcessoAssunto(integer, integer, integer,'
                   ' integer) to %I', 'rolDistribuicaoCadastroProcesso');
    execute format('grant execute on function fnRemoverProcessoAssunto(integer, integer) to %I',
                   'rolDistribuicaoCadastroProcesso');
end
$$;
