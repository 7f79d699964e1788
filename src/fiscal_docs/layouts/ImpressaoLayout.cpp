#include "fiscal_docs/layouts/ImpressaoLayout.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/dialogs/TF_eDocValidaNumeroNota.h"
#include "fiscal_docs/layouts/FontesLayout.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/printing/RawPrint.h"
#include "platform/printing/ReportDescription.h"
#include "platform/printing/RowSource.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace tulva::fiscal_docs::layouts {

namespace {

// The layout of the note's category: outgoing notes by their order category, incoming ones by
// their entry category.
const char* const kSqlLayout = R"(
    SELECT coalesce(cp.id_layout_nota_fiscal, ce.id_layout_nota_fiscal, 0) AS id_layout_nota_fiscal,
           coalesce(cp.descricao, ce.descricao, '') AS desc_categoria, l.descricao, l.layout
      FROM tulva_nfe.nota_fiscal n
      LEFT JOIN tulva_ven.categoria_pedido cp
        ON coalesce(n.tipo_documento, 1) = 1 AND cp.sequencial_categoria_pedido::text = n.categoria
      LEFT JOIN tulva_mat.categoria_nota_entrada ce ON n.tipo_documento = 0 AND ce.numero = n.categoria_entrada
      LEFT JOIN tulva_fis.layout_nota_fiscal l
        ON l.id_layout_nota_fiscal = coalesce(cp.id_layout_nota_fiscal, ce.id_layout_nota_fiscal)
     WHERE n.id_nota_fiscal = :id_nota_fiscal)";

platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

// One note on its layout, to the queue; false when its category has no layout (the message
// shown).
bool ImprimeNota(const QVariant& id, const QString& impressora)
{
    const platform::Params p{{QStringLiteral("id_nota_fiscal"), id}};
    const platform::Result layout = banco().exec(QString::fromUtf8(kSqlLayout), p);
    if (layout.rowCount() == 0 || layout.value(0, 0).toDouble() <= 0 || layout.isNull(0, 2)) {
        platform::Messages::erro(MensagemSemLayout(layout.rowCount() ? layout.value(0, 1).toString() : QString()));
        return false;
    }
    platform::TableRowSource nota(NotaDoLayout(banco(), id));
    platform::TableRowSource itens(ItensDoLayout(banco(), id));
    nota.first();
    const auto fontes = [&](const QString& nome) -> platform::RowSource* {
        if (nome.compare(kPipelineNota, Qt::CaseInsensitive) == 0) return &nota;
        if (nome.compare(kPipelineItens, Qt::CaseInsensitive) == 0) return &itens;
        return nullptr;
    };
    // A layout without a template prints as an empty report named after its description.
    const QByteArray descricao = layout.isNull(0, 3) ? QByteArrayLiteral("{}") : layout.value(0, 3).toString().toUtf8();
    std::unique_ptr<platform::Report> relatorio = platform::ReportFromDescription(descricao, fontes);
    relatorio->title = layout.value(0, 2).toString();
    relatorio->paperMm = FormaCustomMm();
    relatorio->landscape = false;
    QTemporaryDir pasta;
    if (!pasta.isValid()) throw platform::Error(QStringLiteral("Não foi possível criar a pasta temporária da impressão."));
    const QString arquivo = pasta.filePath(QStringLiteral("layout.pdf"));
    // The custom form goes to the queue as the job's media, so the printer feeds the form the
    // layout was drawn on.
    const QSizeF forma = FormaCustomMm();
    if (relatorio->exportPdf(arquivo))
        platform::sendFileToQueue(arquivo, impressora, 1, relatorio->title,
                                  {QStringLiteral("-o"),
                                   QStringLiteral("media=Custom.%1x%2mm").arg(forma.width()).arg(forma.height())});
    return true;
}

} // namespace

QSizeF FormaCustomMm() { return {kFormaCustomCm * 10, kFormaCustomCm * 10}; }

QString RecusaImpressaoLayout(const QStringList& situacoes)
{
    if (situacoes.isEmpty()) return QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
    if (situacoes.size() > 50) return QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas");
    for (const QString& s : situacoes)
        if (s != u"D") return QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!");
    return {};
}

QString MensagemSemLayout(const QString& categoria)
{
    return QStringLiteral("Layout não cadastrado na Categoria ") + categoria + QStringLiteral("! Por favor, verifique!");
}

void ImprimeNotasLayout(console::TF_eDoc& janela)
{
    platform::Query& notas = *janela.selecionarNFe();
    QVariantList ids;
    QStringList situacoes;
    QVariant primeiroNumero;
    for (notas.first(); !notas.eof(); notas.next()) {
        ids << notas.field(QStringLiteral("ID_NOTA_FISCAL")).value();
        situacoes << notas.field(QStringLiteral("SITUACAO")).asString();
        if (primeiroNumero.isNull()) primeiroNumero = notas.field(QStringLiteral("NUMERO_DOCUMENTO")).value();
    }
    const QString recusa = RecusaImpressaoLayout(situacoes);
    if (!recusa.isEmpty()) {
        platform::Messages::advertencia(recusa);
        throw platform::Abort();
    }
    // The tab's list read again at the end with the same marks and the row the user stood on,
    // whatever happened.
    platform::Query* lista = janela.queryAtiva();
    const QVariant linhaAtual = lista && lista->active() && !lista->isEmpty()
                                    ? lista->field(QStringLiteral("ID_NOTA_FISCAL")).value()
                                    : QVariant();
    const auto releLista = qScopeGuard([&] {
        if (!lista || !lista->active()) return;
        QSet<QString> marcadas;
        for (const QVariant& id : ids) marcadas.insert(id.toString());
        lista->close();
        lista->open();
        for (lista->first(); !lista->eof(); lista->next()) {
            const bool marca = marcadas.contains(lista->field(QStringLiteral("ID_NOTA_FISCAL")).value().toString());
            lista->edit();
            lista->field(QStringLiteral("SEL")).setValue(marca ? 1 : 0);
            lista->post();
        }
        if (linhaAtual.isNull() || !lista->locate(QStringLiteral("ID_NOTA_FISCAL"), linhaAtual.toDouble())) lista->first();
    });
    dialogs::TF_eDocValidaNumeroNota confirmacao(&janela);
    confirmacao.v_numero_nota = primeiroNumero.toDouble();
    if (platform::Dialogs::exec(confirmacao) != QDialog::Accepted) return;
    // The printer of the user's preference when it names one; else the system's default queue.
    const QString impressora = janela.preferenciaImpressora.impressora.trimmed();
    QString nota;
    try {
        for (const QVariant& id : ids) {
            nota = id.toString();
            if (!ImprimeNota(id, impressora)) return;
            // Printed: the note leaves typing at once, so a later failure never prints it twice.
            banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = :id"),
                            {{QStringLiteral("id"), id}});
        }
    } catch (const std::exception& e) {
        // Reported, never silent: the notes printed before stay "A", this one and the rest "D".
        platform::Messages::erro(QStringLiteral("Falha na impressão da nota %1: %2").arg(nota, platform::MensagemDe(e)));
    }
}

void InstalaImpressaoLayout(console::TF_eDoc& janela)
{
    janela.imprimeLayoutFacade = [&janela] { ImprimeNotasLayout(janela); };
}

} // namespace tulva::fiscal_docs::layouts
