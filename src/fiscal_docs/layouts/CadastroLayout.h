#pragma once

// The layout register's record operations over TULVA_FIS.LAYOUT_NOTA_FISCAL, for the list and
// detail windows: insert (id from TULVA_FIS.SQ_LAYOUT_NOTA_FISCAL), change of the description,
// delete by id, and the template's exchange with a file. The end-user report designer has no
// counterpart here: a template is exported to a file, edited there, and imported again. Every
// template stored is first read as a page-report description, so a bad file is refused and the
// row keeps what it held.

#include <QString>

namespace tulva::platform {
class Connection;
}

namespace tulva::fiscal_docs::layouts {

// The refusal of an empty description.
QString MensagemDescricaoVazia();

qint64 InsereLayout(platform::Connection& banco, const QString& descricao);
void AlteraLayout(platform::Connection& banco, qint64 id, const QString& descricao);
void ExcluiLayout(platform::Connection& banco, qint64 id);

// The stored template (empty for a layout without one: it starts as an empty report).
QByteArray ModeloDoLayout(platform::Connection& banco, qint64 id);
// Writes LAYOUT of the row only (never inserts or deletes a row), after the description reads.
void GravaModeloLayout(platform::Connection& banco, qint64 id, const QByteArray& modelo);
// The template written to `arquivo` as it is stored; a layout without one writes "{}".
void ExportaModeloLayout(platform::Connection& banco, qint64 id, const QString& arquivo);
// The file read whole and stored; a file that cannot be read or is no description is refused.
void ImportaModeloLayout(platform::Connection& banco, qint64 id, const QString& arquivo);

} // namespace tulva::fiscal_docs::layouts
