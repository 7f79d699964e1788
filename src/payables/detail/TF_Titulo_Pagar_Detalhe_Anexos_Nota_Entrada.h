#pragma once

#include "frame/TF_Single_Form.h"

#include <QVariant>

namespace tulva::platform {
class DBGrid;
class DataSource;
class Database;
class Query;
} // namespace tulva::platform

namespace tulva::payables::detail {

// "Titulo Pagar Detalhe Anexos Nota Entrada": the attachments of one entry note and of the titles
// that pay it (entry_notes' SqlNotaEntradaAnexos, the note's "Anexos" tab's text), read-only; a
// click on an "Arquivo" cell opens the file (entry_notes::AbreAnexo). Created at each use.
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public frame::TF_Single_Form {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent, platform::Database& banco);

    // The query opened for the note; true when it has rows.
    bool Abre(const QVariant& notaEntrada);
    // The current row's file opened (the grid's "Arquivo" cell).
    void AbreArquivoAtual();

    platform::Query* Q_NotaEntradaAnexos = nullptr;
    platform::DataSource* DS_NotaEntradaAnexos = nullptr;
    platform::DBGrid* cxGridAnexos = nullptr;
};

} // namespace tulva::payables::detail
