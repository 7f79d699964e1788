// The line-by-line reader of a bank's return file and its trimmed-field and date readers.
#include "bank_files/ArquivoRetorno.h"

#include "platform/Ansi.h"
#include "platform/Error.h"

#include <QDate>
#include <QFile>

#include <chrono>
#include <utility>

namespace tulva::bank_files {

using platform::Error;

namespace {

// The lines of a return file, read one at a time into a buffer of a fixed size.
class LinhasRetorno {
public:
    LinhasRetorno(const QString& caminho, int largura, bool vaziasPassam, int larguraMenor, const std::vector<Marca>& trailer)
        : arquivo_(caminho), largura_(largura), larguraMenor_(larguraMenor > 0 ? larguraMenor : largura),
          vaziasPassam_(vaziasPassam), janela_(largura + kFolga), buffer_(janela_ + 1, '\0')
    {
        if (!arquivo_.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("Não foi possível abrir o arquivo de retorno %1!").arg(caminho));
        for (const Marca& m : trailer) trailer_.push_back({m.posicao, m.texto.toLatin1()});
    }

    // The next line's bytes, without its end; false at the end of the file. Refuses a bad line.
    bool proxima(QByteArrayView& linha)
    {
        for (;;) {
            if (fim_) return false;
            const qint64 lidos = arquivo_.readLine(buffer_.data(), janela_ + 1);
            if (lidos <= 0) {
                if (!arquivo_.atEnd())
                    throw Error(QStringLiteral("Falha ao ler o arquivo de retorno %1: %2")
                                    .arg(arquivo_.fileName(), arquivo_.errorString()));
                fim_ = true;
                return false;
            }
            ++numero_;
            QByteArrayView bytes(buffer_.constData(), lidos);
            const bool terminada = bytes.endsWith('\n');
            if (terminada) bytes.chop(1);
            if (bytes.endsWith('\r')) bytes.chop(1);
            // Without this, a file of CR-only lines would read as one long line and be refused for
            // its width, which does not tell the user what is wrong with it.
            if (bytes.contains('\r'))
                throw Error(QStringLiteral("O arquivo de retorno tem linhas terminadas só por CR (retorno de carro, sem LF), a "
                                           "partir da linha %1: converta-o para linhas terminadas por CR LF.").arg(numero_));
            if (!terminada && !arquivo_.atEnd())
                throw Error(QStringLiteral("O arquivo de retorno não está no layout esperado: a linha %1 passa de %2 "
                                           "caracteres.").arg(numero_).arg(largura_));
            if (!terminada) fim_ = true;
            // Past the file's end only blanks may come: anything else is a second file joined to
            // this one, or lines added to it, which must not be read as this file's nor dropped.
            if (fimEm_ != 0) {
                if (soBrancos(bytes) || bytes == "\x1a") continue;
                if (fimPorMarca_)
                    throw Error(QStringLiteral("O arquivo de retorno continua depois da marca de fim de arquivo (^Z) da "
                                               "linha %1: a linha %2 não está em branco. Pode ser a junção de dois arquivos: "
                                               "nada foi lido.").arg(fimEm_).arg(numero_));
                throw Error(QStringLiteral("O arquivo de retorno continua depois do seu trailer (linha %1): a linha %2 é mais um "
                                           "registro. Pode ser a junção de dois arquivos, ou o arquivo ter recebido "
                                           "linhas depois de gerado: nada foi lido.").arg(fimEm_).arg(numero_));
            }
            if (bytes == "\x1a") { // the end-of-file mark of old systems
                fimEm_ = numero_;
                fimPorMarca_ = true;
                continue;
            }
            if (bytes.isEmpty()) {
                if (arquivo_.atEnd()) { // the final line break
                    fim_ = true;
                    return false;
                }
                if (vaziasPassam_) { // read as a record of blanks
                    linha = bytes;
                    return true;
                }
                throw Error(QStringLiteral("O arquivo de retorno não está no layout esperado: a linha %1 está vazia.").arg(numero_));
            }
            if (bytes.size() > largura_)
                throw Error(QStringLiteral("O arquivo de retorno não está no layout esperado: a linha %1 tem %2 caracteres, e não %3.")
                                .arg(numero_).arg(bytes.size()).arg(largura_));
            if (bytes.size() < largura_ && bytes.size() != larguraMenor_ && !terminada)
                throw Error(QStringLiteral("O arquivo de retorno está incompleto: a linha %1 tem %2 caracteres, e não %3.")
                                .arg(numero_).arg(bytes.size()).arg(largura_));
            if (eTrailer(bytes)) fimEm_ = numero_;
            linha = bytes;
            return true;
        }
    }

    // The next record, of the full width; false at the end of the file.
    bool proxima(QString& registro)
    {
        QByteArrayView bytes;
        if (!proxima(bytes)) return false;
        registro = platform::fromAnsi(bytes);
        if (registro.size() < largura_) registro.resize(largura_, u' ');
        return true;
    }

    int numero() const { return numero_; }

private:
    struct MarcaBytes {
        int posicao;
        QByteArray texto;
    };

    static bool soBrancos(QByteArrayView bytes)
    {
        for (char c : bytes)
            if (c != ' ') return false;
        return true;
    }

    bool eTrailer(QByteArrayView bytes) const
    {
        if (trailer_.empty()) return false;
        for (const MarcaBytes& m : trailer_)
            if (m.posicao - 1 + m.texto.size() > bytes.size() || bytes.sliced(m.posicao - 1, m.texto.size()) != m.texto)
                return false;
        return true;
    }

    // What is read of a line beyond the width: the line ends, and enough more to tell the length
    // of a line of another layout (a CNAB 400 file on a CNAB 240 account) in the message.
    static constexpr int kFolga = 1024;

    QFile arquivo_;
    int largura_;
    int larguraMenor_;
    bool vaziasPassam_;
    int janela_;
    QByteArray buffer_;
    std::vector<MarcaBytes> trailer_;
    int numero_ = 0;
    bool fim_ = false;
    int fimEm_ = 0;           // the line of the ^Z or of the trailer that ended the file
    bool fimPorMarca_ = false; // ended by ^Z, not by the trailer
};

} // namespace

ArquivoRetorno::ArquivoRetorno(const QString& caminho, int largura, bool vaziasPassam, int larguraMenor,
                               std::vector<Marca> trailer)
    : caminho_(caminho), largura_(largura), vaziasPassam_(vaziasPassam), larguraMenor_(larguraMenor),
      trailer_(std::move(trailer))
{
    LinhasRetorno linhas(caminho, largura, vaziasPassam, larguraMenor, trailer_);
    if (!linhas.proxima(primeira_)) throw Error(QStringLiteral("O arquivo de retorno está vazio!"));
    QByteArrayView bytes;
    for (linhas_ = 1; linhas.proxima(bytes); ++linhas_) {
    }
}

void ArquivoRetorno::percorre(const std::function<void(const QString& linha, int numero)>& trata) const
{
    LinhasRetorno linhas(caminho_, largura_, vaziasPassam_, larguraMenor_, trailer_);
    QString registro;
    while (linhas.proxima(registro)) trata(registro, linhas.numero());
}

QString CampoRetorno(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1).trimmed(); }

namespace {

// Today's year, read from the clock at most once a second on each thread: the local date makes
// glibc look at the time zone's file again (a file system call), and a file's every six-digit
// date asks for it, three or four times a record.
int anoDeHoje()
{
    thread_local bool lido = false;
    thread_local std::chrono::steady_clock::time_point lidoEm;
    thread_local int ano = 0;
    const auto agora = std::chrono::steady_clock::now();
    if (!lido || agora - lidoEm >= std::chrono::seconds(1)) {
        ano = QDate::currentDate().year();
        lidoEm = agora;
        lido = true;
    }
    return ano;
}

} // namespace

QVariant DataRetorno(QStringView texto)
{
    if (texto.size() != 8 && texto.size() != 6) return {};
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return {};
    // Every character is a digit: the parts are read in place, with no string made for them.
    const auto parte = [&texto](qsizetype de, qsizetype n) {
        int v = 0;
        for (qsizetype i = de; i < de + n; ++i) v = v * 10 + (texto[i].unicode() - u'0');
        return v;
    };
    int ano = parte(4, texto.size() - 4);
    if (texto.size() == 6) {
        // The year ending in those two digits that lies within fifty years of today.
        const int inicio = anoDeHoje() - 50;
        ano += inicio - inicio % 100;
        if (ano < inicio) ano += 100;
    }
    const QDate d(ano, parte(2, 2), parte(0, 2));
    return d.isValid() ? QVariant(d) : QVariant();
}

} // namespace tulva::bank_files
