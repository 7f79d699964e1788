#pragma once

#include "bank_files/LayoutRegistro.h"
#include "bank_files/RegistrosBanco.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace tulva::bank_files {

// A bank file being written: records in the ANSI code page (Windows-1252), each ended by
// CR LF, into a temporary file beside the target. conclui() puts it in place under its name; a
// file never concluded (a refusal or any failure in the middle) is removed, and a file already
// at the target stays as it was.
class ArquivoBanco {
public:
    // largura: the width every record must have (400, 444 or 240); a record of a layout of
    // another width is refused. A file whose records may have either of two widths (the CNAB
    // 400 details that carry the NF-e key grow to 444) names both.
    ArquivoBanco(const QString& caminho, int largura);
    ArquivoBanco(const QString& caminho, std::initializer_list<int> larguras);
    ArquivoBanco(const QString& caminho, std::vector<int> larguras);
    ~ArquivoBanco();
    ArquivoBanco(const ArquivoBanco&) = delete;
    ArquivoBanco& operator=(const ArquivoBanco&) = delete;

    // Builds and writes one record; numero of the row is set to the next record number unless
    // the caller gave one. Returns the record's number.
    int grava(const LayoutRegistro& layout, LinhaRegistro linha);
    // Writes a record built elsewhere, checked for its width.
    int gravaTexto(const QString& registro, const QString& descricao);
    // Writes records kept in memory, in their order; each must have one of the file's widths.
    int grava(const RegistrosBanco& registros);
    // Writes the records a device holds from where it stands to its end, already in the file's
    // form and checked for its widths (the records of a RegistrosBanco kept apart on disk):
    // quantos of them.
    int acrescenta(QIODevice& registros, int quantos);
    int registros() const { return registros_; }
    int proximoNumero() const { return registros_ + 1; }
    // Puts the file in place under its name, replacing a file of that name.
    void conclui();
    // Ends the writing without putting the file in place: the records are on disk under
    // temporario(), which a caller may read back (to check the file before it is given its name);
    // nothing more may be written. A file closed and never concluded is removed all the same.
    void fecha();
    const QString& temporario() const;
    // Puts the file in place only while no file has its name (the check and the naming are one
    // step of the file system, so a file that took the name meanwhile is never replaced); false,
    // and the file still unconcluded, when one has it.
    bool concluiSemSubstituir();

private:
    QString caminho_;
    std::vector<int> larguras_;
    std::unique_ptr<QFile> temporario_;
    QString registro_;  // the record being built, kept from record to record
    QByteArray bytes_;  // the record in the code page, with its CR LF
    QString nomeTemporario_;
    int registros_ = 0;
    bool fechado_ = false;
    bool concluido_ = false;
};


} // namespace tulva::bank_files
