#pragma once

#include "platform/Connection.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;
class QWidget;

namespace tulva::cob {

// The collection library's shared routines. Each runs on DBXConnection (the overloads with a
// connection exist for the tests and for callers that hold another one) and behaves as the frame
// routine of the same name, with the differences said here.

platform::Connection& DBXConnection();
// The windows' short names: the library's connection, and a column's value as text (Null gives an
// empty text).
inline platform::Connection& banco() { return DBXConnection(); }
inline QString texto(const QVariant& valor) { return valor.isNull() ? QString() : valor.toString(); }

QImage LogotipoEmpresa7();
QString UsuarioBanco7();
// As frame::BuscaValor, but the result is text: a Null column gives an empty text, a number its
// text form; no row gives Null.
QVariant BuscaValor7(platform::Connection& banco, const QString& tabela, const QString& coluna,
                     const QString& colunaChave, const QVariant& valorChave, const QString& condicao = {},
                     const platform::Params& parametros = {});
QVariant BuscaValor7(const QString& tabela, const QString& coluna, const QString& colunaChave,
                     const QVariant& valorChave, const QString& condicao = {}, const platform::Params& parametros = {});
QVariant LeConfig7(const QString& coluna);
QVariant EmpresaAtual7();
double ProximoSequencial7(const QString& nome);
QDateTime DataServidor7();
void LimpaClausulaIn7(int chave);
// As frame::GravaClausulaIn, for the value types this library's callers hand over: 16- and
// 32-bit integers, bytes, floating numbers, money (Currency), dates and texts. A 64-bit integer, a Boolean or
// Null raises "Tipo de dado inválido!".
void GravaClausulaIn7(platform::Connection& banco, int chave, const QVariant& valor);
void GravaClausulaIn7(int chave, const QVariant& valor);
QString SubstituiTexto7(const QString& texto, const QString& padrao, const QString& substituto);
QString Criptografa7(const QString& modo, const QString& texto, const QString& prefixoChave);
QStringList QuebraTexto7(const QString& texto, const QString& delimitadores);
bool ExisteHomologacaoBoleto7(double contaCorrente, double especieCobranca);

// Enables or disables the input controls inside the container, recursively: line edits become
// read-only (still enabled) or editable, data-aware ones included; other text edits, buttons,
// check and radio boxes, radio groups and date edits are disabled or enabled. Other controls, and the containers, stay as they are.
void HabilitaControles7(QWidget* container, bool habilita);

// Exports the rows a grid shows (its model, with the column titles as the first row) to a
// spreadsheet file the user names: "Exportar dados do grid", a file that exists is replaced only
// after "Arquivo já existe. Deseja substituí-lo?", a name typed without an extension gets ".xls",
// another extension is refused with "Extensão de arquivo não suportada!", and the end is told by
// "Exportação do grid concluída.". Cancelling anywhere ends it silently. The file is the
// spreadsheet's XML format under the .xls name, which spreadsheet programs open.
void ExportaGrid7(const QAbstractItemModel& grade, QWidget* janela = nullptr);
// The steps of ExportaGrid7 without the dialogs.
QString ArquivoExportacaoGrid7(const QString& escolhido);
void GravaPlanilhaGrid7(const QAbstractItemModel& grade, const QString& arquivo);

} // namespace tulva::cob
