-- Weapons, objects, values and debt certificates of a case: the screens that keep them are
-- opened from the case registration of the secretariat and distribution menus (and from the
-- pending list and the movement screen of the secretariat). Reading stays with every profile.

do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolDistribuicao']
    loop
        execute format('grant insert, update, delete on tblProcessoArma, tblProcessoObjeto,'
                       ' tblProcessoValor, tblProcessoCda to %I', v_papel);
    end loop;
end
$$;
