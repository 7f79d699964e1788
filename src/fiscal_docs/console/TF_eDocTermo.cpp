// The console's commitment term: the configured document model produced for the romaneios of
// the selected notes.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/models/TF_ImprimeDocumento.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/TDataModule_Library.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QPushButton>

namespace tulva::fiscal_docs::console {

// Finds the configured document, hands over the ticked notes through key 1, derives their
// romaneios from it and produces the document for them without its own screen.
void TF_eDoc::btnTermoCompromissoClick()
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    platform::Query* q = queryAtiva();
    const double empresa = empresaDaAtiva();
    // The sales parameters are loaded on demand, and only if there is an active list.
    if (!Q_ParametrosVendas->active() && q) abreParametros(empresa);
    // A null pointer stands for three cases alike: parameters not open, no parameter row, or no
    // such column. A null value in the column is treated the same way below.
    const platform::Field* documento =
        Q_ParametrosVendas->active() && !Q_ParametrosVendas->isEmpty() ? Q_ParametrosVendas->findField(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO")) : nullptr;
    if (!documento || documento->isNull()) {
        platform::Messages::advertencia(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                                                       "Parâmetros Comerciais aba Faturamento. Verifique!"));
        return;
    }
    const double idDocumento = documento->asFloat();
    // Must run before the query, which reads the selected notes from key 1.
    selecionarNFe();
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT DISTINCT ns.sequencial_romaneio
          FROM tulva_mat.nota_saida ns
         WHERE ns.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
           AND ns.sequencial_romaneio IS NOT NULL
         ORDER BY ns.sequencial_romaneio)"));
    QStringList romaneios;
    for (int i = 0; i < r.rowCount(); ++i) romaneios << QString::number(r.value(i, 0).toLongLong());
    // Notes without a romaneio were filtered out by the query; if none is left, no document is
    // produced and no message appears.
    if (romaneios.isEmpty()) return;
    models::TF_ImprimeDocumento modelo(this);
    // The romaneios go as one parameter, one per line: 12 and 15 become "12\r\n15".
    modelo.ImprimeDocumentoSemTela(idDocumento, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneios.join(QStringLiteral("\r\n"))}},
                                   modelo.B_Visualiza);
}

} // namespace tulva::fiscal_docs::console
