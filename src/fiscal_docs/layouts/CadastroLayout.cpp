/*
 * Creates, renames, deletes and stores the print layouts of tulva_fis.layout_nota_fiscal, and
 * moves their templates to and from files. Writes are checked first: a description must not be
 * blank, and a template must render over the known pipelines. An import passes through
 * GravaModeloLayout, so a file gets the same check as a template saved directly.
 */
#include "fiscal_docs/layouts/CadastroLayout.h"

#include "fiscal_docs/layouts/FontesLayout.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/printing/ReportDescription.h"
#include "platform/printing/RowSource.h"

#include <QFile>
#include <QSaveFile>

namespace tulva::fiscal_docs::layouts {

namespace {

void ConfereDescricao(const QString& descricao)
{
    if (descricao.trimmed().isEmpty()) throw platform::Error(MensagemDescricaoVazia());
}

// A template reads as a page report over the layouts' pipelines and names only fields they
// supply: it is laid out once over one empty row of each, so a field no pipeline has is refused
// here, naming it, instead of failing the first print of a note.
void ConfereModelo(platform::Connection& banco, const QByteArray& modelo)
{
    // The report works with raw pointers to these sources. Holding them by unique_ptr keeps their
    // addresses fixed while the vector grows, and declaring them before the report means they are
    // destroyed after it.
    std::vector<std::pair<QString, std::unique_ptr<platform::TableRowSource>>> fontes;
    for (const CamposPipeline& p : CamposDosPipelines(banco)) {
        // One row with as many null values as the pipeline has fields.
        std::vector<QVariantList> linha{QVariantList(p.campos.size())};
        fontes.emplace_back(p.pipeline, std::make_unique<platform::TableRowSource>(p.campos, std::move(linha)));
    }
    // Outside the try below, so an error in reading the description reaches the caller without the
    // "não pode ser gravado" prefix. Pipeline names match regardless of case, and an unknown name
    // yields a null source.
    std::unique_ptr<platform::Report> relatorio =
        platform::ReportFromDescription(modelo, [&](const QString& nome) -> platform::RowSource* {
            for (auto& [pipeline, fonte] : fontes)
                if (nome.compare(pipeline, Qt::CaseInsensitive) == 0) return fonte.get();
            return nullptr;
        });
    // Places each source on its single row before rendering.
    for (auto& f : fontes) f.second->first();
    try {
        // The output is discarded; what matters is whether rendering throws.
        relatorio->render();
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("O modelo não pode ser gravado: %1").arg(platform::MensagemDe(e)));
    }
}

// An update that touched no row means the id does not exist, which would otherwise pass as a
// successful save.
void ConfereLinha(qint64 alteradas, qint64 id)
{
    if (alteradas != 1) throw platform::Error(QStringLiteral("O layout %1 não foi encontrado.").arg(id));
}

} // namespace

QString MensagemDescricaoVazia()
{
    return QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!");
}

qint64 InsereLayout(platform::Connection& banco, const QString& descricao)
{
    ConfereDescricao(descricao);
    // The id is drawn from the sequence and returned by the same statement, so no second query is
    // needed to learn it.
    return banco
        .scalar(QStringLiteral("INSERT INTO tulva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) "
                               "VALUES (nextval('tulva_fis.sq_layout_nota_fiscal'), :descricao) RETURNING id_layout_nota_fiscal"),
                {{QStringLiteral("descricao"), descricao}})
        .toLongLong();
}

void AlteraLayout(platform::Connection& banco, qint64 id, const QString& descricao)
{
    ConfereDescricao(descricao);
    ConfereLinha(banco.execute(QStringLiteral("UPDATE tulva_fis.layout_nota_fiscal SET descricao = :descricao "
                                              "WHERE id_layout_nota_fiscal = :id"),
                               {{QStringLiteral("descricao"), descricao}, {QStringLiteral("id"), id}}),
                 id);
}

// The row count is not checked: deleting an id that is already gone is not an error.
void ExcluiLayout(platform::Connection& banco, qint64 id)
{
    banco.execute(QStringLiteral("DELETE FROM tulva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = :id"),
                  {{QStringLiteral("id"), id}});
}

// A layout whose template is null gives an empty array, which ExportaModeloLayout relies on.
QByteArray ModeloDoLayout(platform::Connection& banco, qint64 id)
{
    return banco
        .scalar(QStringLiteral("SELECT layout FROM tulva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = :id"),
                {{QStringLiteral("id"), id}})
        .toString()
        .toUtf8();
}

void GravaModeloLayout(platform::Connection& banco, qint64 id, const QByteArray& modelo)
{
    // Checked before the update, so a refused template leaves the stored one as it was.
    ConfereModelo(banco, modelo);
    ConfereLinha(banco.execute(QStringLiteral("UPDATE tulva_fis.layout_nota_fiscal SET layout = :layout "
                                              "WHERE id_layout_nota_fiscal = :id"),
                               {{QStringLiteral("layout"), QString::fromUtf8(modelo)}, {QStringLiteral("id"), id}}),
                 id);
}

void ExportaModeloLayout(platform::Connection& banco, qint64 id, const QString& arquivo)
{
    QByteArray modelo = ModeloDoLayout(banco, id);
    // A layout without a template is exported as an empty JSON object, not as an empty file.
    if (modelo.isEmpty()) modelo = QByteArrayLiteral("{}");
    // QSaveFile replaces the target only at commit, so a failed write leaves an existing file
    // intact.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(modelo) != modelo.size() || !f.commit())
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo));
}

void ImportaModeloLayout(platform::Connection& banco, qint64 id, const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo));
    GravaModeloLayout(banco, id, f.readAll());
}

} // namespace tulva::fiscal_docs::layouts
