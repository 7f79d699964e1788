// What follows the save's commit in the newest form: the flags, the hand-over of the stored note
// to the entry-note windows, the result, the detail opened on the note and the form closed.
// Nothing here is rolled back: a failure is told with the note it leaves stored, and the form
// stores no second note.
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/xml_import/GravacaoImportacao.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Messages.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

QString textoNotaJaGravada(double nota)
{
    return u"A nota de entrada "_s + QString::number(nota, 'f', 0) + u" já foi gravada por esta importação."_s;
}

void MotorImportacao::entregaNotaGravada(double nota)
{
    const QString numero = cabecalho().NumeroNota;
    ImportadaComInconsistencia = false;
    NotaGeradaPorXML = true;
    try {
        // The middle form's file leaves the import folder once its note is committed.
        if (perfil_.gravacao.itens.fim == GravacaoGeracao::Itens::Fim::MoveEEntrega && moveArquivo) moveArquivo();
        if (entregaNotaGerada) entregaNotaGerada(*this, nota);
        // The middle form tells its result in a box in every mode, never with inconsistencies.
        if (ImportacaoMultiCTeAtiva && perfil_.geracao == Geracao::V3) {
            if (ImportadaComInconsistencia) throw platform::Error(u"Multi CTe importado com inconsistências"_s);
        } else {
            platform::MessageRequest r;
            r.kind = platform::MessageKind::Informacao;
            if (ImportadaComInconsistencia) {
                r.text = u"Documento "_s + numero + u" - Importado com inconsistências!"_s;
                r.icon = QMessageBox::Warning;
                r.caption = u"Atenção"_s;
            } else {
                r.text = u"Documento "_s + numero + u" - Dados Importados com sucesso."_s;
                r.icon = QMessageBox::Information;
                r.caption = u"Informação"_s;
            }
            platform::Messages::show(r);
        }
        if (abreNotaGerada) abreNotaGerada(*this, nota);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // The note stays stored: the failure names it, and the form saves no more.
        QString texto = platform::MensagemDe(e);
        if (!ImportacaoMultiCTeAtiva) texto += u"\r"_s + textoNotaJaGravada(nota);
        throw platform::Error(u"Erro ao importar nota "_s + numero + u" - "_s + texto);
    }
    if (fechaImportacao) fechaImportacao();
}

} // namespace tulva::entry_notes::xml_import
