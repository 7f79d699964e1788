// The cheque's face, back and copy listing: their texts and their print jobs.
#include "payments/cheques/ImpressaoCheque.h"

#include "frame/Digitos.h"
#include "frame/Texto.h"
#include "platform/Ansi.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/RawPrint.h"

#include <QTemporaryFile>

#include <algorithm>

namespace tulva::payments::cheques {

namespace {

// A line of words as the face builds it: from position p of the words, up to the read limit,
// with the "*" filling up to the fill limit and ")" once the words end (two steps past them).
struct Linha {
    QString texto;
    int p = 0;
    bool terminou = false;
};

Linha montaLinha(const QString& palavras, int p, int limiteLeitura, int limiteEnchimento, const QString& prefixo)
{
    Linha l{prefixo, p, false};
    int alem = 0;   // steps past the end of the words
    while (l.p <= limiteLeitura && alem <= 1) {
        if (l.p >= 1 && l.p <= palavras.size()) {
            l.texto += palavras[l.p - 1];
            alem = 0;
            ++l.p;
            continue;
        }
        if (alem == 1) {
            for (int q = l.p + 1; q <= limiteEnchimento; ++q) l.texto += u'*';
            l.p = limiteEnchimento + 1;
            l.texto += u')';
            l.terminou = true;
        }
        ++alem;
        ++l.p;
    }
    return l;
}

int inteiro(const platform::Dataset& d, const char* campo)
{
    const platform::Field* f = d.findField(QString::fromLatin1(campo));
    return f ? f->asInteger() : 0;
}

// The geometry of the bank's sheet, the job opened and the printer asked for; false when the
// user cancelled (the job then goes).
bool abre(platform::MatrixPrinter& impressora, const LayoutCheque& layout)
{
    impressora.TamanhoQteLPP = layout.oitavos ? platform::LinesPerInch::Oito : platform::LinesPerInch::Seis;
    impressora.TamanhoQteColunas = layout.largura * std::max(1, layout.quantidadeCheques);
    impressora.TamanhoQteLinhas = layout.quantidadeLinhas;
    impressora.Abrir();
    if (impressora.Setup()) return true;
    impressora.Abortar();
    return false;
}

// Places the cheques of a sheet side by side: `imprime` gets each one's column offset; a cheque
// it declines (returns false) takes no place.
template <typename Item, typename Imprime>
void folhas(platform::MatrixPrinter& impressora, const LayoutCheque& layout, const std::vector<Item>& itens, Imprime imprime)
{
    const int porFolha = std::max(1, layout.quantidadeCheques);
    int k = 0;
    bool quebra = false;
    for (const Item& item : itens) {
        if (!imprime(item, layout.largura * k, quebra)) continue;
        if (++k == porFolha) {
            k = 0;
            quebra = true;
        } else {
            quebra = false;
        }
    }
}

QString direita(const QString& texto, int largura)
{
    return texto.size() >= largura ? texto : QString(largura - texto.size(), u' ') + texto;
}

QString brancos(int n) { return frame::Espacos(n); }

QString dinheiro(double valor) { return platform::formatNumber(QStringLiteral("#,###,##0.00"), valor); }

} // namespace

LayoutCheque LayoutDoBanco(const platform::Dataset& banco)
{
    LayoutCheque l;
    l.codigoBanco = inteiro(banco, "CODIGO_BANCO");
    l.oitavos = inteiro(banco, "IMPRESSAO_OITAVOS") == 1;
    l.largura = inteiro(banco, "LARGURA");
    l.quantidadeCheques = inteiro(banco, "QUANTIDADE_CHEQUES");
    l.quantidadeLinhas = inteiro(banco, "QUANTIDADE_LINHAS");
    l.linhaValor = inteiro(banco, "LINHA_VALOR");
    l.colunaValor = inteiro(banco, "COLUNA_VALOR");
    l.linhaExtenso1 = inteiro(banco, "LINHA_EXTENSO1");
    l.colunaExtenso1 = inteiro(banco, "COLUNA_EXTENSO1");
    l.linhaExtenso2 = inteiro(banco, "LINHA_EXTENSO2");
    l.colunaExtenso2 = inteiro(banco, "COLUNA_EXTENSO2");
    l.linhaNominal = inteiro(banco, "LINHA_NOMINAL");
    l.colunaNominal = inteiro(banco, "COLUNA_NOMINAL");
    l.linhaData = inteiro(banco, "LINHA_DATA");
    l.colunaData = inteiro(banco, "COLUNA_DATA");
    l.linhaAno = inteiro(banco, "LINHA_ANO");
    l.colunaAno = inteiro(banco, "COLUNA_ANO");
    return l;
}

QString ValorCheque(double valor) { return platform::formatNumber(QStringLiteral("###,###,##0.00"), valor); }

QString ExtensoCheque(double valor) { return frame::ValorPorExtenso(valor).toUpper(); }

LinhasExtenso LinhasDoExtenso(const QString& extenso, const QString& valor, bool valorNoExtenso)
{
    const int n = static_cast<int>(valor.size());
    // The switch moves the words to make room for the figures at the head of line 1.
    const QString prefixo = valorNoExtenso ? QStringLiteral("(") + valor + QStringLiteral(")(") : QStringLiteral("(");
    const int fim1 = valorNoExtenso ? 52 - n : 55;
    const int inicio2 = valorNoExtenso ? 53 - n : 56;
    const int enchimento2 = valorNoExtenso ? 107 - n : 110;
    const int soAsteriscos = valorNoExtenso ? 110 - n : 110;

    const Linha l1 = montaLinha(extenso, 1, fim1, fim1, prefixo);
    LinhasExtenso linhas;
    linhas.linha1 = l1.texto;
    if (l1.terminou)
        linhas.linha2 = QStringLiteral("(") + frame::RepeteCaractere(u'*', soAsteriscos - l1.p + 1) + QStringLiteral(")");
    else
        linhas.linha2 = montaLinha(extenso, inicio2, 110, enchimento2, {}).texto;
    return linhas;
}

QString NominalCheque(const QString& nominal)
{
    return nominal + frame::RepeteCaractere(u'*', 55 - static_cast<int>(nominal.size()));
}

QString LocalDataCheque(const QString& cidade, const QDate& data)
{
    const QString dia = data.isValid() ? data.toString(QStringLiteral("dd")) : QString();
    return cidade + QStringLiteral(", ") + dia + brancos(4) + frame::MesExtenso(data.isValid() ? data.month() : 0);
}

QString AnoCheque(const QDate& data) { return data.isValid() ? data.toString(QStringLiteral("yyyy")) : QString(); }

bool ImprimeFaces(platform::MatrixPrinter& impressora, const LayoutCheque& l, const QString& cidade,
                  const std::vector<FaceCheque>& cheques)
{
    if (cheques.empty() || !abre(impressora, l)) return false;
    folhas(impressora, l, cheques, [&](const FaceCheque& c, int d, bool quebra) {
        if (quebra) impressora.Novapagina();
        const QString valor = ValorCheque(c.valor);
        const LinhasExtenso extenso = LinhasDoExtenso(ExtensoCheque(c.valor), valor, c.valorNoExtenso);
        impressora.Imp(l.linhaValor, l.colunaValor + d, QStringLiteral("(") + valor + QStringLiteral(")"));
        impressora.Imp(l.linhaExtenso1, l.colunaExtenso1 + d, extenso.linha1);
        impressora.Imp(l.linhaExtenso2, l.colunaExtenso2 + d, extenso.linha2);
        impressora.Imp(l.linhaNominal, l.colunaNominal + d, NominalCheque(c.nominal));
        impressora.Imp(l.linhaData, l.colunaData + d, LocalDataCheque(cidade, c.data));
        impressora.Imp(l.linhaAno, l.colunaAno + d, AnoCheque(c.data));
        return true;
    });
    return impressora.Fechar();
}

QString ListaVerso(const std::vector<TituloVerso>& titulos)
{
    QStringList itens;
    for (const TituloVerso& t : titulos) {
        const bool semNumeroBanco = t.numeroBanco == QLatin1String(".") || t.numeroBanco == QLatin1String("-");
        itens << t.especie + u'-' + (semNumeroBanco ? t.numero : t.numeroBanco);
    }
    return itens.join(QStringLiteral(", "));
}

bool ImprimeVersos(platform::MatrixPrinter& impressora, const LayoutCheque& l, const QStringList& listas)
{
    if (!abre(impressora, l)) return false;
    const std::vector<QString> itens(listas.begin(), listas.end());
    folhas(impressora, l, itens, [&](const QString& lista, int d, bool quebra) {
        if (lista.isEmpty()) return false;
        if (quebra) impressora.Novapagina();
        impressora.Imp(l.linhaExtenso1, d + 5, QStringLiteral("Este cheque destina-se ao pagamento de: "));
        impressora.Imp(l.linhaExtenso1, d + 46, lista.left(20));
        // The rest of the list, 60 characters a line on the five lines below; beyond 320 it is cut.
        if (lista.size() > 20)
            for (int i = 0; i < 5; ++i) impressora.Imp(l.linhaExtenso1 + 1 + i, d + 5, lista.mid(20 + 60 * i, 60));
        return true;
    });
    return impressora.Fechar();
}

QStringList LinhasCopia(const std::vector<CopiaCheque>& cheques, int primeiraCopia, const QString& agencia)
{
    QStringList saida;
    int copia = primeiraCopia;
    for (const CopiaCheque& c : cheques) {
        if (c.linhas.empty()) continue;   // nothing to copy: it takes no copy number
        const QString extenso = ExtensoCheque(c.valor);
        const QString data = c.data.isValid() ? c.data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        const QString banco = brancos(12) + c.nomeBanco.left(40);
        const QString agenciaData = brancos(12) + agencia + brancos(44) + data;
        const QString nominal = brancos(29) + c.nominal.left(45);
        const QString regua = brancos(5) + QString(69, u'=');
        int pagina = 1;
        saida << brancos(46) + QStringLiteral("Copia: %1/%2").arg(copia).arg(pagina) << banco << agenciaData << QString() << QString()
              << brancos(8) + direita(c.documento, 10) + brancos(30) + dinheiro(c.valor) << QString()
              << brancos(7) + extenso.mid(0, 65) << brancos(7) + extenso.mid(65, 100) << QString() << nominal << regua;
        auto linha = [](const LinhaCopia& l) {
            return brancos(3) + direita(l.especie, 5) + u' ' + direita(l.numeroTitulo, 8) + u' ' + l.razaoSocial + u' '
                   + direita(dinheiro(l.valorLiquido), 12);
        };
        const int total = static_cast<int>(c.linhas.size());
        if (total <= 14) {
            for (const LinhaCopia& l : c.linhas) saida << linha(l);
            for (int i = 0; i < 22 - total; ++i) saida << QString();
        } else {
            int naPagina = 0;
            for (const LinhaCopia& l : c.linhas) {
                if (naPagina == 14) {
                    saida << QString() << QString() << QString() << QString() << QStringLiteral("       CONTINUA NA PROXIMA COPIA")
                          << QString() << QString() << QString();
                    ++pagina;
                    saida << QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: %1/%2").arg(copia).arg(pagina)
                          << banco << agenciaData;
                    for (int i = 0; i < 8; ++i) saida << QString();
                    saida << nominal << regua;
                    naPagina = 0;
                }
                saida << linha(l);
                ++naPagina;
            }
            for (int i = 0; i < 21 - naPagina; ++i) saida << QString();
        }
        ++copia;
    }
    return saida;
}

QByteArray TextoCopia(const QStringList& linhas)
{
    QByteArray texto;
    for (const QString& l : linhas) texto += platform::toAnsi(l) + "\r\n";
    return texto;
}

void EnviaCopia(const QStringList& linhas)
{
    // A file of our own, readable by us alone and removed when it goes; what reaches the printer
    // is the file as written.
    QTemporaryFile arquivo;
    const QByteArray texto = TextoCopia(linhas);
    if (!arquivo.open() || arquivo.write(texto) != texto.size() || !arquivo.flush() || !arquivo.seek(0))
        throw platform::Error(QStringLiteral("Não foi possível gravar a cópia dos cheques: %1").arg(arquivo.errorString()));
    const QByteArray gravado = arquivo.readAll();
    platform::sendRawToQueue(gravado, platform::queueForPort(QStringLiteral("PRN")), 1, QStringLiteral("Cópia de Cheques"));
}

} // namespace tulva::payments::cheques
