-- The movement form offers, for a case without any subject, to link one on
-- the subject form. The accounting office's menu opens the movement form, so
-- its role links, moves and unlinks a case's subjects as the other roles whose
-- menus reach the movement form (the registry office, the magistrate, the
-- distribution) already do. The subject procedures run with the caller's
-- rights, under the secrecy row policy of the subjects.

grant insert, update, delete on tblProcessoAssunto to "rolContadoria";
grant execute on function fnTravarAssuntosProcesso(integer, integer),
    sp_CadastrarProcessoAssunto(integer, integer, integer, text, integer),
    fnMoverProcessoAssunto(integer, integer, integer, integer),
    fnRemoverProcessoAssunto(integer, integer)
    to "rolContadoria";
