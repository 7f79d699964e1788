#pragma once

// "Informe Chave NFSe": the key of an RPS that the city hall answered without one, typed by the
// user from the city hall's site and written into the emission server's own table "TspdNFSe"
// through the ODBC data source "EdocNFSe" (its server and login are the ODBC configuration's),
// so the server can go on with the note. The caller sets the RPS number in edNFSe.

#include "frame/TFilter.h"

class QLabel;
class QLineEdit;

namespace tulva::fiscal_docs::nfse {

class TF_eDocSetaChaveNFSe : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_eDocSetaChaveNFSe(QWidget* parent = nullptr);

    QLineEdit* edNFSe = nullptr;
    QLineEdit* edChave = nullptr;
    QLabel* lblExplicacao = nullptr;
    // The data source's name.
    static inline const QString Database1 = QStringLiteral("EdocNFSe");

protected:
    // A key of fewer than 8 characters or no RPS: "Informe a chave!" and the dialog stays. Else
    // the server's rejected rows of that RPS get the key and go to 'ENVIADA', every value bound;
    // "Ok, chave aplicada!" and OK. The database's error is raised (the dialog stays open).
    void B_OKClick() override;
};

} // namespace tulva::fiscal_docs::nfse
