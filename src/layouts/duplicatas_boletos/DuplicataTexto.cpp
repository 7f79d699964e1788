// The printer file of the text-file duplicata forms: 36-line blocks of bytes, one a duplicata.
#include "layouts/duplicatas_boletos/DuplicataTexto.h"
#include "layouts/duplicatas_boletos/Duplicatas.h"

#include "frame/Digitos.h"
#include "platform/Ansi.h"
#include "platform/Numbers.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace tulva::layouts::duplicatas_boletos {

namespace {

// Every gap on the forms is a run of blanks counted from the end of the value before it, not a tab
// to an absolute column.
QString brancos(int n) { return QString(n, u' '); }

// Cut or padded with blanks to exactly n characters.
QString exato(const QString& t, int n) { return t.left(n).leftJustified(n, u' '); }

// The lines of one block (1 to 36) by the form's table; lines not given are empty.
std::vector<QString> Bloco(const LinhaDuplicata& d, FormaDuplicataTexto forma)
{
    // 37 slots make the index equal to the form's line number; slot 0 is never written out. Lines
    // left unset still go out as a bare CR LF, which keeps each block at 36 lines.
    std::vector<QString> l(37);
    l[1] = u"\x1b\x0f"_s;
    const QString nota = platform::formatFloat(u"000000"_s, d.notaSaida);
    const QString valor = platform::formatFloat(u"###,###,##0.00"_s, d.valor);
    const QList<QString> extenso = LinhasExtenso(frame::ValorPorExtenso(d.valor));
    const QString descricao = d.descricao.trimmed();
    switch (forma) {
    case FormaDuplicataTexto::Sorvane:
        l[6] = brancos(90) + d.dataEmissao;
        // Values are not padded here, so their length moves what follows. With 6 characters of
        // nota and 8 of valor, the title number comes after 38 + 6 + 17 + 8 + 17 = 86 characters;
        // a valor of 12 pushes it to 90.
        l[10] = brancos(38) + nota + brancos(17) + valor + brancos(17) + d.numeroTitulo + brancos(9) + d.dataVencimento;
        l[17] = brancos(47) + d.razaoSocial;
        l[18] = brancos(47) + d.endereco;
        l[19] = brancos(47) + descricao + brancos(54) + d.uf;
        l[20] = brancos(47) + d.descricao + u" - "_s + d.uf + brancos(43) + d.cep;
        l[21] = brancos(47) + d.endereco;
        l[22] = brancos(47) + d.cgc + brancos(43) + d.inscricaoEstadual;
        // The index is in range for any amount, because LinhasExtenso returns three entries even
        // when the words are short.
        for (int i = 0; i < 3; ++i) l[25 + i] = brancos(47) + extenso.at(i);
        break;
    case FormaDuplicataTexto::Coribanta:
        l[7] = brancos(98) + d.dataEmissao;
        l[11] = brancos(35) + nota + brancos(17) + valor + brancos(17) + d.numeroTitulo + brancos(13) + d.dataVencimento;
        l[16] = brancos(39) + d.razaoSocial;
        // exato fixes the width, so the bairro follows 39 + 66 + 10 = 115 characters whatever the
        // address length; a longer address is cut at 66.
        l[17] = brancos(39) + exato(d.endereco.trimmed(), 66) + brancos(10) + d.bairro;
        l[18] = brancos(39) + exato(descricao, 62) + brancos(3) + d.uf + brancos(8) + d.cep;
        l[19] = brancos(39) + d.descricao + u" - "_s + d.uf;
        l[20] = brancos(39) + d.cgc + brancos(44) + d.inscricaoEstadual;
        for (int i = 0; i < 3; ++i) l[22 + i] = brancos(39) + extenso.at(i);
        break;
    case FormaDuplicataTexto::Morvelo:
        l[8] = brancos(90) + d.dataEmissao;
        l[11] = brancos(38) + nota + brancos(17) + valor + brancos(17) + d.numeroTitulo + brancos(9) + d.dataVencimento;
        l[16] = brancos(47) + d.razaoSocial;
        l[17] = brancos(47) + d.endereco;
        l[18] = brancos(47) + descricao + brancos(11) + d.uf + brancos(8) + d.cep;
        l[19] = brancos(47) + d.descricao + u" - "_s + d.uf;
        l[20] = brancos(47) + d.cgc + brancos(43) + d.inscricaoEstadual;
        for (int i = 0; i < 3; ++i) l[22 + i] = brancos(47) + extenso.at(i);
        break;
    }
    return l;
}

} // namespace

QList<QString> LinhasExtenso(const QString& extenso)
{
    // mid() past the end yields an empty string: 100 characters give lines of 90, 10 and 0.
    // Anything after character 270 is dropped.
    return {MaiusculasAZ(extenso.mid(0, 90)), MaiusculasAZ(extenso.mid(90, 90)), MaiusculasAZ(extenso.mid(180, 90))};
}

QByteArray ArquivoDuplicatas(const QList<LinhaDuplicata>& linhas, FormaDuplicataTexto forma)
{
    QByteArray arquivo;
    for (const LinhaDuplicata& d : linhas) {
        const std::vector<QString> bloco = Bloco(d, forma);
        // Starts at 1 to skip the unused slot 0.
        for (int i = 1; i <= 36; ++i) arquivo += platform::toAnsi(bloco[size_t(i)]) + "\r\n";
    }
    arquivo += "\x1b\x12\r\n";
    return arquivo;
}

QString MaiusculasAZ(QString texto)
{
    // The gap between 'a' (97) and 'A' (65) is 32, so "três" becomes "TRêS". The text is taken by
    // value, and the caller's string stays as it was.
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return texto;
}

} // namespace tulva::layouts::duplicatas_boletos
