// What follows the save's commit in each form (its profile's `itens.fim`): the newest form's
// hand-over; the middle form's file moved out of the import folder, then the same hand-over; the
// oldest form's document and average costs in a unit of their own, its result and reminder, the
// dialog's key cleared and the form closed. Nothing here undoes the note: a failure names it, and
// the engine stores no second one.
#include "entry_notes/xml_import/GravacaoImportacao.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Messages.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

void MotorImportacao::atualizaCustoMedio(double nota)
{
    if (geraCustoMedio && atualizaDadosCustoMedioUnitario) atualizaDadosCustoMedioUnitario(*this, nota);
}

void MotorImportacao::finalizaAposCommit(double nota)
{
    using Fim = GravacaoGeracao::Itens::Fim;
    if (perfil_.gravacao.itens.fim != Fim::Antiga) {
        entregaNotaGravada(nota);
        return;
    }
    try {
        {
            // The document and the average costs together: a failure leaves the note as committed.
            platform::Transaction unidade(banco_);
            gravaXMLNota(nota);
            atualizaCustoMedio(nota);
            unidade.commit();
        }
        platform::Messages::informacao(u"Dados Importados com sucesso."_s, u"Informação"_s);
        if (aplicacaoDiretaGravada)
            platform::Messages::informacao(u"No documento importado existem itens de aplicação direta.\r"
                                           "Antes de fechar esta nota de entrada deverá ser informado a distribuição de custos do item."_s,
                                           u"Importação XML"_s);
        if (limpaChaveAcesso) limpaChaveAcesso();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(u"Erro ao importar nota "_s + cabecalho().NumeroNota + u" - "_s + platform::MensagemDe(e) + u"\r"_s
                              + textoNotaJaGravada(nota));
    }
    if (fechaImportacao) fechaImportacao();
}

} // namespace tulva::entry_notes::xml_import
