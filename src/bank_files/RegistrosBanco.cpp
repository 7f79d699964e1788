// Records of a bank file kept in memory, in the code page with CR LF.
#include "bank_files/RegistrosBanco.h"

#include "platform/Ansi.h"

#include <QStringList>

#include <algorithm>

namespace tulva::bank_files {

void AcrescentaRegistro(QByteArray& bytes, QStringView registro)
{
    // The characters the code page shares with Latin-1 (ASCII, and 0xA0 to 0xFF) are their own
    // byte, which is all a record nearly always holds; any other record goes through toAnsi.
    const qsizetype n = registro.size();
    const char16_t* c = reinterpret_cast<const char16_t*>(registro.data());
    qsizetype i = 0;
    while (i < n && (c[i] < 0x80 || (c[i] >= 0xA0 && c[i] <= 0xFF))) ++i;
    if (i < n) {
        bytes += platform::toAnsi(registro);
    } else {
        const qsizetype inicio = bytes.size();
        bytes.resize(inicio + n);
        char* b = bytes.data() + inicio;
        for (qsizetype k = 0; k < n; ++k) b[k] = static_cast<char>(c[k]);
    }
    bytes += "\r\n";
}

void VerificaLargura(const QString& registro, const std::vector<int>& larguras, const QString& descricao, int numero)
{
    if (std::find(larguras.begin(), larguras.end(), registro.size()) != larguras.end()) return;
    QStringList pedidas;
    for (int l : larguras) pedidas << QString::number(l);
    throw ArquivoRecusado(QStringLiteral("O registro %1 (número %2) tem %3 posições; o arquivo pede %4.")
                              .arg(descricao).arg(numero).arg(registro.size()).arg(pedidas.join(QStringLiteral(" ou "))));
}

int RegistrosBanco::grava(const LayoutRegistro& layout, LinhaRegistro linha)
{
    if (linha.numero <= 0) linha.numero = registros_ + 1;
    layout.monta(registro_, linha);
    return gravaTexto(registro_, layout.nome());
}

int RegistrosBanco::gravaTexto(const QString& registro, const QString& descricao)
{
    VerificaLargura(registro, larguras_, descricao, registros_ + 1);
    AcrescentaRegistro(bytes_, registro);
    return ++registros_;
}

void RegistrosBanco::acrescenta(const RegistrosBanco& outros)
{
    bytes_ += outros.bytes_;
    registros_ += outros.registros_;
}

} // namespace tulva::bank_files
