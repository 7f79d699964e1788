#pragma once

#include "frame/TF_DetailGrid5.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tulva::platform {
class Connection;
class DBEdit;
class DBMemo;
class DataSource;
} // namespace tulva::platform

namespace tulva::entry_notes {

// One attachment (of an entry note, of a payable): the current row of its opener's attachments
// list, opened with NovoRegistro or AlteraRegistro and deleted with ExcluiRegistro. The file
// button (also F3 in the file field) chooses a file: its full name becomes arquivoAnexado and its
// name without folder NOME_ARQUIVO, the focus moves to the description; a cancelled choice
// changes nothing.
//
// Its save is the base's unit (a savepoint inside the caller's): the opener's before-post checks
// the row and reads the chosen file whole (LerArquivo), so a file that cannot be read refuses the
// save and nothing is written; the row and then its bytes (GravaArquivo, with the row's key
// column) are written in that one unit. A change without a new file keeps the stored bytes.
// arquivoAnexado is emptied once the save committed, and on every show.
class JanelaAnexo : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    using GravaArquivo = std::function<void(platform::Connection&, const QVariant& chave, const QByteArray& conteudo)>;
    // anexos: the opener's data source of the list; chave: its key column; grava: the bytes' statement.
    JanelaAnexo(QWidget* parent, platform::DataSource* anexos, QString chave, GravaArquivo grava);

    platform::DBEdit* edtArquivo = nullptr;   // NOME_ARQUIVO, read-only
    QPushButton* B_Anexo = nullptr;
    platform::DBMemo* edtDescricao = nullptr; // DESCRICAO, 250 characters
    // The full name of the file chosen in this showing; empty when none.
    QString arquivoAnexado;

    void B_AnexoClick();
    // The chosen file read whole (platform::Error when it cannot be); nothing without a choice.
    void LerArquivo();
    void Grava() override;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::DataSource* anexos_;
    QString chave_;
    GravaArquivo grava_;
    QByteArray conteudo_; // the chosen file's bytes, read by the before-post
    bool lido_ = false;
};

} // namespace tulva::entry_notes
