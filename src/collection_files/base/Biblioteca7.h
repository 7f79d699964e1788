#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace tulva::cob {

class TGlobal_Library;
class TF_PesquisaGlobal7;

// Objects of tulvacob created at load and kept until LibExit.
extern TGlobal_Library* Global_Library;
extern TF_PesquisaGlobal7* F_PesquisaGlobal7;

void IniciaBiblioteca7();

// DBSyncXE: reads the host's connection text (NAME=value lines in the ANSI code page) and opens
// DBXConnection with it. Errors reach the caller; nothing is shown.
void DBSyncXE(const char* texto);
void SetEmpresa(double empresa);
void FinalizaBiblioteca7();

// NAME=value lines of the connection text: CR, LF or CR LF breaks; names are upper-cased and
// trimmed; the value is everything after the first "=".
QStringList LinhasConexao(QByteArrayView texto);

} // namespace tulva::cob
