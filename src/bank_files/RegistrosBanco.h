#pragma once

#include "bank_files/LayoutRegistro.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <vector>

namespace tulva::bank_files {

// A record of a bank file as the file holds it: the code page's bytes (Windows-1252; a character
// it lacks becomes "?", so the record keeps its width) and CR LF, appended to bytes.
void AcrescentaRegistro(QByteArray& bytes, QStringView registro);

// The records of a bank file kept in memory, in the form ArquivoBanco writes them, for a writer
// that builds its records before it knows where they go (a file whose name is settled after its
// contents are checked) or in another order than the file's (the batches of a CNAB 240 file
// whose items arrive mixed). Every record is checked for its width as it is built.
class RegistrosBanco {
public:
    // larguras: the widths a record may have, as ArquivoBanco's.
    explicit RegistrosBanco(int largura) : RegistrosBanco({largura}) {}
    RegistrosBanco(std::initializer_list<int> larguras) : larguras_(larguras) {}

    // Builds and keeps one record; numero of the row is set to the next record number here unless
    // the caller gave one. Returns the number of records kept. Refuses (ArquivoRecusado) a value
    // that does not fit, or a record of a width the file does not take, keeping nothing of it.
    int grava(const LayoutRegistro& layout, LinhaRegistro linha);
    int gravaTexto(const QString& registro, const QString& descricao);
    // The records of another buffer after these (widths already checked there).
    void acrescenta(const RegistrosBanco& outros);

    const QByteArray& bytes() const { return bytes_; }
    int registros() const { return registros_; }
    const std::vector<int>& larguras() const { return larguras_; }

private:
    std::vector<int> larguras_;
    QByteArray bytes_;
    QString registro_; // the record being built, kept from record to record
    int registros_ = 0;
};

// Refuses a record whose width is none of larguras (ArquivoRecusado naming it and its number).
void VerificaLargura(const QString& registro, const std::vector<int>& larguras, const QString& descricao, int numero);

} // namespace tulva::bank_files
