// The item dataset's field pipeline: editor validation, field validation, store, change handler.
#include "entry_notes/xml_import/RegrasCampo.h"

#include "platform/Field.h"

namespace tulva::entry_notes::xml_import {

void ligaRegras(platform::Field& campo, RegrasCampo regras)
{
    // The dataset puts the converted value in the row before onValidate and gives the old one
    // back when onValidate throws: both validations see the new value and a refusal keeps the old.
    if (regras.validacaoEditor || regras.validacao)
        campo.onValidate = [editor = std::move(regras.validacaoEditor), validacao = std::move(regras.validacao)](platform::Field& f) {
            if (editor) editor(f);
            if (validacao) validacao(f);
        };
    else
        campo.onValidate = nullptr;
    campo.onChange = std::move(regras.aoAlterar);
}

} // namespace tulva::entry_notes::xml_import
