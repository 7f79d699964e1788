#include "fiscal_docs/layouts/CadastroLayout.h"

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

// A template reads as a page report over the two note pipelines, empty ones standing in.
void ConfereModelo(const QByteArray& modelo)
{
    platform::TableRowSource vazio(QStringList{}, {});
    platform::ReportFromDescription(modelo, [&](const QString& nome) -> platform::RowSource* {
        return nome.compare(u"RBpp_NotaFiscal", Qt::CaseInsensitive) == 0 || nome.compare(u"RBpp_ItemNota", Qt::CaseInsensitive) == 0
                   ? &vazio
                   : nullptr;
    });
}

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

void ExcluiLayout(platform::Connection& banco, qint64 id)
{
    banco.execute(QStringLiteral("DELETE FROM tulva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = :id"),
                  {{QStringLiteral("id"), id}});
}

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
    ConfereModelo(modelo);
    ConfereLinha(banco.execute(QStringLiteral("UPDATE tulva_fis.layout_nota_fiscal SET layout = :layout "
                                              "WHERE id_layout_nota_fiscal = :id"),
                               {{QStringLiteral("layout"), QString::fromUtf8(modelo)}, {QStringLiteral("id"), id}}),
                 id);
}

void ExportaModeloLayout(platform::Connection& banco, qint64 id, const QString& arquivo)
{
    QByteArray modelo = ModeloDoLayout(banco, id);
    if (modelo.isEmpty()) modelo = QByteArrayLiteral("{}");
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
