-- A witness added to a case under way becomes a party: the amendment, opened
-- by the case registration of the secretariat and distribution menus, reads
-- the witness register and its documents to find and copy them.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolDistribuicao']
    loop
        execute format('grant select on tblTestemunha, tblTestemunhaDocumento to %I', v_papel);
    end loop;
end
$$;
