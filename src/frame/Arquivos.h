#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tulva::frame {

// Files and outside programs. Programs are started with an argument vector, never through a
// shell, and only for an existing regular file.

// Opens the file with the desktop's opener (setting programas/abre_arquivo, "xdg-open" by
// default); false when the file does not exist, is not a regular file or the opener cannot be
// started.
bool AbreArquivo(const QString& arquivo);
// Opens a plain http address with the same opener, the address its only argument: "http://", a
// host name or IPv4 address, ":", a port number (1-65535) and a path of URL characters ("/" first)
// or none; false for anything else (another scheme, user information, a query, blanks) or when
// the opener cannot be started. A routine put in place of the opener is not asked: it takes files.
bool AbreEnderecoHttp(const QString& endereco);
// Puts, for this process, a routine of its own in place of the desktop's opener: it gets the
// absolute name of an existing regular file and returns whether it was done. A run that shows
// nothing (the demo) keeps the file instead; an empty routine brings the desktop's opener back.
void DefineAbridorArquivo(std::function<bool(const QString& arquivo)> abridor);
// Prints the file on the system's default queue: with the setting programas/imprime_arquivo
// "lp" (the default) or empty, as one job through the print system's library on the run's
// connection (platform::PrintRun; with impressao/pasta_arquivos set, copied into that folder
// instead), false when the print system refuses it; any other program named there is started
// for the file on the same terms as the opener.
bool ImprimeArquivo(const QString& arquivo);

// The folder of this user's merged PDF files: private (mode 0700), made when missing.
QString PastaTemporariaPDF();
// The folder of this user's own files (the records of the last automatic sends): private (mode
// 0700), made when missing; never one another user made or linked under its name.
QString PastaPrivadaUsuario();
// Writes a document kept in the database (a stored remittance file, a service's stored answers)
// whole into PastaPrivadaUsuario(), for the user to open, and returns its full name. Only the
// stored name's last part is used (after any "/" or "\"), with the characters file names may not
// hold replaced, and it ends in the extension given (added when it does not end so), so that the
// file opens with the program of its kind. A name of which nothing usable is left, one that
// starts with a dot (a hidden file, "." and ".." among them), or a file that cannot be written,
// is refused with platform::Error naming it.
QString GravaDocumentoPrivado(const QString& nome, const QByteArray& conteudo, const QString& extensao);
// Whether the desktop would run the file rather than show it: a program or script by its
// extension (.sh, .exe, .desktop, .jar, .py ...) or by its first bytes (a "#!" line, an ELF or
// Windows executable's mark, a desktop entry's "[Desktop Entry]" group after blank and comment
// lines).
bool ArquivoExecutavel(const QString& nome, const QByteArray& conteudo);
// Opens a file kept in the database (an attachment) as its stored name: written whole by
// GravaDocumentoPrivado under the name's last part (no extension added), replacing a file of
// that name (two attachments of one name share that copy), then handed to AbreArquivo; a file
// ArquivoExecutavel finds is saved and never opened. An empty content is an empty file, opened.
struct DocumentoAberto {
    QString arquivo;     // the full name written
    bool aberto = false; // handed to the opener
};
DocumentoAberto AbreDocumentoGravado(const QString& nome, const QByteArray& conteudo);
// Merges the PDF files in list order into one file named nomeDestino (only its file name is
// used, with the characters file names may not hold replaced) in pasta (a private folder of the
// caller's; PastaTemporariaPDF() when none is given), and returns its full name; empty when the
// list is empty. A file that cannot be read as a PDF is refused with platform::Error naming it,
// and nothing is written. The sources are read one at a time, each written out (its pages and
// what they use, its stream bytes as stored) before the next is opened: a merge of any number of
// boletos holds one source and the list of pages, never the whole document. Each merge writes
// under a name of its own beside the destination and renames it into place, so a reader never
// sees half a file and two merges to one name never write into each other (the last renamed stays).
QString JuntaPDF(const QStringList& arquivos, const QString& nomeDestino, const QString& pasta = {});

// True when the shared library can be loaded (it is released again at once).
bool DllCarregavel(const QString& arquivo);
// The check that JuntaPDF can run: nothing needs registering (the merge is qpdf, built in), so
// it tries what the merge uses, the folder PastaTemporariaPDF() (made, this user's own,
// writable) and qpdf writing a document; what fails is refused with platform::Error naming it.
// Returns what is available, and with mostraMensagem set also shows it.
QString RegistraDllsPDF(bool mostraMensagem);

} // namespace tulva::frame
