#pragma once

#include "bank_files/LayoutRegistro.h"
#include "bank_files/RegistrosBanco.h"

#include <QString>

#include <deque>
#include <memory>

class QTemporaryFile;

namespace tulva::bank_files {

class ArquivoBanco;

// The frame every CNAB 240 file shares, whatever it carries (collection titles, supplier
// payments): a file header, batches (a batch header, the item records numbered 1, 2, 3 ... in
// the batch, a batch trailer that counts the batch's records and may carry its amount), and a
// file trailer that counts the batches and the file's records. What differs from one file to
// another, the records themselves, are the callers' tables.

// FEBRABAN's file header (record type 0): the values each file takes from its own rows, under
// the forms of FEBRABAN's table. A file whose header differs in a few positions (its agreement
// block, its date and time apart) replaces them with `trocando`.
struct ValoresHeaderArquivo240 {
    Valor banco;              // 1-3, zeros
    Valor tipoInscricao;      // 18, zeros
    Valor inscricao;          // 19-32, zeros
    Valor convenio;           // 33-52, blanks after
    Valor agencia;            // 53-57, zeros
    Valor digitoAgencia;      // 58, blanks after
    Valor conta;              // 59-70, zeros
    Valor digitoConta;        // 71, blanks after
    Valor digitoAgenciaConta; // 72, blanks after
    Valor nomeEmpresa;        // 73-102, blanks after
    Valor nomeBanco;          // 103-132, blanks after
    Valor dataHora;           // 144-157 (ddMMyyyyhhmmss), zeros
    Valor numero;             // 158-163, the file's number, zeros
    Valor versao;             // 164-166, the layout's version, zeros
    Valor densidade;          // 167-171, zeros
};
LayoutRegistro HeaderArquivoCnab240(const ValoresHeaderArquivo240& valores);
// FEBRABAN's file trailer (record type 9): 18-23 the batches, 24-29 the file's records (the
// record's number, which ArquivoCnab240 sets to the count, the trailer included).
LayoutRegistro TrailerArquivoCnab240(Valor banco, Valor lotes);

// One batch of an ArquivoCnab240: its records kept apart until it is closed, so that a writer
// whose items arrive in any order fills several batches at once (in the file's own order when
// the file writes straight into a bank file, below).
class LoteCnab240 {
public:
    LoteCnab240(int numero, int largura);
    ~LoteCnab240();
    LoteCnab240(LoteCnab240&&) = delete;

    // The batch's number in the file (1, 2, 3 ... in the order the batches were opened).
    int numero() const { return numero_; }
    // Builds one item record of the batch, numbered after the batch's last (1 for the first):
    // the row's number is that sequence. Returns it.
    int segmento(const LayoutRegistro& layout, LinhaRegistro linha);
    // The amount of the batch, in cents, as its trailer carries it.
    void soma(qint64 centavos) { centavos_ += centavos; }
    qint64 centavos() const { return centavos_; }
    // Item records written; records of the batch so far (its header and its items).
    int segmentos() const { return segmentos_; }
    int registros() const { return fechado_ ? registrosFechado_ : gravados_ + apartados_ + registros_.registros(); }

private:
    friend class ArquivoCnab240;
    // Records kept in memory beyond this go to the batch's temporary file.
    static constexpr qsizetype kApartadosEmMemoria = 1 << 20;
    void guarda(const LayoutRegistro& layout, LinhaRegistro linha);
    void aparta();
    void passaAoArquivo();

    int numero_;
    RegistrosBanco registros_;
    ArquivoBanco* destino_ = nullptr;          // the bank file of a file written straight
    std::unique_ptr<QTemporaryFile> apartado_; // its records kept apart on disk, in their order
    int largura_;
    bool direto_ = false;                      // first open batch of a file written straight
    int gravados_ = 0;                         // records already in the bank file
    int apartados_ = 0;                        // records in the temporary file
    int segmentos_ = 0;
    int registrosFechado_ = 0;
    qint64 centavos_ = 0;
    bool fechado_ = false;
};

// A CNAB 240 file: the file header, its batches, the file trailer. Every record is built
// through its table and checked for its width; the numbers the frame writes (a record's sequence
// in its batch, the counts of the trailers) are the records' own numbers (Sequencia()), set
// here. Batches are opened in their order and closed in the same order; the file trailer comes
// after the last is closed.
//
// Built in memory (the first constructor), registros() are the file's records built so far, to
// be written as they stand; a writer may write them out and empty them (esvazia) after each
// batch. Built into a bank file (the second), every record goes to the file as it is built: the
// file header, and the records of the batch first in the file's order that is still open; a
// batch opened after it keeps its records apart (in memory, then in a temporary file of its own
// past a megabyte) and joins the file when the batches before it are closed. registros() then
// stays empty. Either way what a trailer needs is counted as the records are built, so no file
// is ever held whole.
class ArquivoCnab240 {
public:
    explicit ArquivoCnab240(int largura = 240) : largura_(largura), arquivo_(largura) {}
    explicit ArquivoCnab240(ArquivoBanco& destino, int largura = 240)
        : largura_(largura), arquivo_(largura), destino_(&destino) {}
    ArquivoCnab240(const ArquivoCnab240&) = delete;
    ArquivoCnab240& operator=(const ArquivoCnab240&) = delete;

    // The file header (record number 1).
    void headerArquivo(const LayoutRegistro& layout, LinhaRegistro linha);
    // A new batch, numbered after the last one opened, with its header built from the row.
    LoteCnab240& abreLote(const LayoutRegistro& header, LinhaRegistro linha);
    // The batch's trailer, numbered with the batch's records (its header, its items and itself);
    // the batch goes into the file. The batch must be the first one still open.
    void fechaLote(LoteCnab240& lote, const LayoutRegistro& trailer, LinhaRegistro linha);
    // The file trailer, numbered with the file's records, itself included.
    void trailerArquivo(const LayoutRegistro& layout, LinhaRegistro linha);

    const RegistrosBanco& registros() const { return arquivo_; }
    void esvazia() { arquivo_ = RegistrosBanco(largura_); }
    // Records of the file so far, those emptied out included.
    int total() const { return total_; }
    int lotes() const { return static_cast<int>(lotes_.size()); }
    // Records of the frame (file and batch headers and trailers) and item records, so far.
    int registrosControle() const { return controle_; }
    int segmentos() const { return segmentos_; }

private:
    int largura_;
    RegistrosBanco arquivo_;
    std::deque<LoteCnab240> lotes_;
    int fechados_ = 0;
    int total_ = 0;
    int controle_ = 0;
    int segmentos_ = 0;
    ArquivoBanco* destino_ = nullptr;
};

} // namespace tulva::bank_files
