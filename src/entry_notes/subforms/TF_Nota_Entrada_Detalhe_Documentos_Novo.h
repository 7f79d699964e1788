#pragma once

#include "frame/TF_Single_Form.h"

#include <QVariant>

#include <functional>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace tulva::platform {
class Connection;
class Query;
} // namespace tulva::platform

namespace tulva::entry_notes::subforms {

// "Detalhes Documentos Relacionados": relates another entry note, an outgoing note, or every
// outgoing note of a romaneio to the entry note being edited (the detail's note row), each
// relation one row of TULVA_MAT.NOTA_ENTRADA_DOCUMENTOS written by its own insert (its key from
// TULVA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS, the note and the related entry or outgoing note; no kind,
// so the detail's related-documents list, which selects rows by kind, does not show them).
// Plain boxes, no dataset: page "Nota Entrada" (the party's CNPJ with its lookup and name, the
// number with its lookup, species and series) and page "Nota Saída" (the romaneio and the number
// with their lookups, the customer, species and series). The lookups and the typed resolutions
// list only notes and romaneios of companies the user may see (tulva.permissao_empresa), every
// value bound. "&Grava" writes the page's relations and closes; "&Novo" writes them, keeps the
// window open and reads the detail's list again (releDocumentos). A romaneio's notes are written
// in one unit; every refusal says why and writes nothing.
class TF_Nota_Entrada_Detalhe_Documentos_Novo : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    // nota: the detail's note row; releDocumentos: the detail's q_DocumentosRelacionados read again.
    TF_Nota_Entrada_Detalhe_Documentos_Novo(platform::Query& nota, std::function<void()> releDocumentos);

    QPushButton* B_Novo = nullptr;
    QPushButton* B_Grava = nullptr;
    QTabWidget* pc_Notas = nullptr;
    QWidget* ts_nota_entrada = nullptr;
    QWidget* ts_nota_saida = nullptr;
    QLabel *txt_empresa_ne = nullptr, *txt_fornecedor_cliente_ne = nullptr;
    QLineEdit *edt_fornecedor_cliente_ne = nullptr, *edt_numero_nota_ne = nullptr, *edt_especie_ne = nullptr,
              *edt_serie_ne = nullptr;
    QPushButton *b_fornecedor_cliente_ne = nullptr, *b_numero_nota_ne = nullptr;
    QLabel *txt_empresa_ns = nullptr, *txt_numero_documento_ns = nullptr;
    QLineEdit *edt_romaneio_ns = nullptr, *edt_numero_nota_ns = nullptr, *edt_especie_ns = nullptr, *edt_serie_ns = nullptr;
    QPushButton *b_romaneio_ns = nullptr, *b_numero_nota_ns = nullptr;

    // The boxes' steps (also run by the focus changes): entering keeps the text, leaving a changed
    // box resolves or empties what depends on it.
    void edt_fornecedor_cliente_neEnter();
    void edt_fornecedor_cliente_neExit();
    void edt_numero_nota_neEnter();
    void edt_numero_nota_neExit();
    void edt_romaneio_nsEnter();
    void edt_romaneio_nsExit();
    void edt_numero_nota_nsEnter();
    void edt_numero_nota_nsExit();
    void b_fornecedor_cliente_neClick();
    void b_numero_nota_neClick();
    void b_romaneio_nsClick();
    void b_numero_nota_nsClick();
    void B_NovoClick();
    void B_GravaClick();
    void limpaTela();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Connection& banco() const;
    QVariant estaNota() const;
    void pesquisaDocumento(QLineEdit* caixa, const char* sql, int coluna, const std::function<void()>& saida);
    // The typed note's sequential: kind 0 an entry note, 1 an outgoing note; -1 after a refusal.
    double sequencialDocumento(int tipo);
    bool verificaDocumentoRelacionado(const QVariant& relacionada);
    bool verificaRomaneioNotaSaida(const QVariant& notaSaida, const QVariant& romaneio);
    // Writes in one unit (escreve's rows; none refused), then empties the window and closes it
    // (fecha) or focuses the page's first box.
    void insereDocumento(bool fecha, const std::function<qint64()>& escreve);
    void insereRelacao(bool fecha, const QVariant& notaSaida, const QVariant& notaEntrada);
    void gravaDocumento(bool fecha);
    void focaPagina();

    platform::Query& nota_;
    std::function<void()> releDocumentos_;
    QString seq_anterior, cgc_anterior, rom_anterior;
    QVariant result, nota_entrada_relacionada, nota_saida_relacionada;
};

} // namespace tulva::entry_notes::subforms
