// What the banks' CNAB 240 supplier-payment files share: the batches of Q_Lote, the record prefix,
// segments J-52 and W (both forms).
#include "payments/payment_files/Cnab240Pagamento.h"

#include "frame/Rotinas.h"
#include "payments/payment_files/CamposPagamento.h"
#include "payments/payment_files/LinhaArquivo.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"
#include "platform/Connection.h"
#include "platform/Numbers.h"

namespace tulva::payments {

using namespace bank_files;

Valor Pessoa(const char* coluna)
{
    return Calc([c = QString::fromLatin1(coluna)](const LinhaRegistro& l) {
        return l.coluna(c) == u"F" ? QStringLiteral("1") : QStringLiteral("2");
    });
}

Valor Dia(const char* coluna) { return Data(QString::fromLatin1(coluna), QStringLiteral("ddMMyyyy")); }

std::vector<Campo> PrefixoSegmento(const QString& banco, const char* segmento, std::initializer_list<Campo> campos)
{
    std::vector<Campo> c{
        {1,   3,   Forma::Igual,   Fixo(banco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("3")},
        {9,   13,  Forma::Zeros,   Sequencia()},
        {14,  14,  Forma::Igual,   Fixo(segmento)},
        {15,  15,  Forma::Igual,   Fixo("0")},
        {16,  17,  Forma::Igual,   Fixo("00")},
    };
    c.insert(c.end(), campos);
    return c;
}

LayoutRegistro SegmentoJ52(Valor banco)
{
    return LayoutRegistro("segmento J-52", {
        {1,   3,   Forma::Zeros,   std::move(banco), "CODIGO_BANCO"},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("3")},
        {9,   13,  Forma::Zeros,   Sequencia()},
        {14,  14,  Forma::Igual,   Fixo("J")},
        {15,  15,  Forma::Brancos, Vazio()},
        {16,  17,  Forma::Igual,   Fixo("00")},
        {18,  19,  Forma::Igual,   Fixo("52")},
        {20,  20,  Forma::Igual,   Pessoa("TIPO_PESSOA_PAGADOR"), "TIPO_PESSOA_PAGADOR"},
        {21,  35,  Forma::Zeros,   Digitos("CNPJ_CPF_PAGADOR", 15), "CNPJ_CPF_PAGADOR"},
        {36,  75,  Forma::Brancos, Col("RAZAO_SOCIAL_PAGADOR", Primeiros(40) | kNome)},
        {76,  76,  Forma::Igual,   Pessoa("TIPO_PESSOA_FAVORECIDO"), "TIPO_PESSOA_FAVORECIDO"},
        {77,  91,  Forma::Zeros,   Digitos("CNPJ_FAVORECIDO", 15), "CNPJ_FAVORECIDO"},
        {92,  131, Forma::Brancos, Col("RAZAO_SOCIAL_FAVORECIDO", Primeiros(40) | kNome)},
        {132, 132, Forma::Igual,   Pessoa("TIPO_PESSOA_SACADOR"), "TIPO_PESSOA_SACADOR"},
        {133, 147, Forma::Zeros,   Digitos("CNPJ_CPF_SACADOR", 15), "CNPJ_CPF_SACADOR"},
        {148, 187, Forma::Brancos, Col("RAZAO_SOCIAL_SACADOR", Primeiros(40) | kNome)},
        {188, 240, Forma::Brancos, Vazio()},
    });
}

LayoutRegistro SegmentoW(const QString& banco)
{
    return LayoutRegistro("segmento W", {
        {1,   3,   Forma::Igual,   Fixo(banco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("3")},
        {9,   13,  Forma::Zeros,   Sequencia()},
        {14,  14,  Forma::Igual,   Fixo("W")},
        {15,  16,  Forma::Igual,   Fixo("11")},
        {17,  176, Forma::Brancos, Vazio()},
        {177, 178, Forma::Igual,   Fixo("01")},
        {179, 184, Forma::Brancos, Col("CODIGO_RECEITA_TRIBUTO", Primeiros(6))},
        {185, 186, Forma::Brancos, Col("TIPO_CONTRIBUINTE", Primeiros(2))},
        {187, 200, Forma::Brancos, Calc([](const LinhaRegistro& l) {
             return SoLetrasNumeros(l.coluna(QStringLiteral("ID_CONTRIBUINTE"))).left(14);
         }), "ID_CONTRIBUINTE"},
        {201, 216, Forma::Brancos, Col("ID_FGTS", Primeiros(16))},
        {217, 225, Forma::Zeros,   Col("NUMERO_LACRE_CONECT_SOCIAL", Primeiros(9))},
        {226, 227, Forma::Zeros,   Col("DIGITO_LACRE_CONECT_SOCIAL", Primeiros(2))},
        {228, 240, Forma::Brancos, Vazio()},
    });
}

LayoutRegistro SegmentoWLacre(const QString& banco)
{
    return LayoutRegistro("segmento W", {
        {1,   3,   Forma::Igual,   Fixo(banco)},
        {4,   7,   Forma::Zeros,   Col("NUMERO_LOTE")},
        {8,   8,   Forma::Igual,   Fixo("3")},
        {9,   13,  Forma::Zeros,   Sequencia()},
        {14,  16,  Forma::Igual,   Fixo("W11")},
        {17,  176, Forma::Brancos, Vazio()},
        {177, 178, Forma::Igual,   Fixo("01")},
        {179, 187, Forma::Zeros,   Col("NUMERO_LACRE_CONECT_SOCIAL", Primeiros(9))},
        {188, 189, Forma::Zeros,   Col("DIGITO_LACRE_CONECT_SOCIAL", Primeiros(2))},
        {190, 240, Forma::Brancos, Vazio()},
    });
}

void LotesPagamento::le(const ExecucaoRemessaPagamento& e)
{
    const platform::Result lotes = frame::Data_Base().exec(
        e.janelaPagamento.sqlLote(), {{QStringLiteral("SEQUENCIAL_PAGAMENTO"), e.Q_Pagamento.value(QStringLiteral("SEQUENCIAL_PAGAMENTO"))}});
    lotes_.clear();
    indice_.clear();
    lotes_.reserve(lotes.rowCount());
    for (int r = 0; r < lotes.rowCount(); ++r) {
        Lote l;
        l.numero = static_cast<int>(platform::valueOrZero(lotes.value(r, QStringLiteral("NUMERO_LOTE"))));
        l.finalidade = lotes.value(r, QStringLiteral("FINALIDADE_DOC")).toString().trimmed();
        l.modalidade = lotes.value(r, QStringLiteral("MODALIDADE_PAGAMENTO")).toString().trimmed();
        indice_.insert(Chave(l.finalidade, l.modalidade), static_cast<int>(lotes_.size()));
        lotes_.push_back(std::move(l));
    }
}

void LotesPagamento::abreArquivo(const ExecucaoRemessaPagamento& e, const LayoutRegistro& headerArquivo, const LayoutRegistro& headerLote,
                                 HeaderArquivo quando)
{
    le(e);
    // The file header comes before the first batch's.
    if (!lotes_.empty() || quando == HeaderArquivo::Sempre) cnab_.headerArquivo(headerArquivo, LinhaRegistro{});
    for (Lote& l : lotes_) l.cnab = &cnab_.abreLote(headerLote, Linha(l));
}

LotesPagamento::Lote* LotesPagamento::verifica(const LinhaArquivo& l, ExecucaoRemessaPagamento& e)
{
    const auto i = indice_.constFind(Chave(l.texto(QStringLiteral("FINALIDADE_DOC")).trimmed(), Modalidade(l)));
    if (i == indice_.cend()) {
        e.falha(l, QStringLiteral("Tipo do serviço (finalidade) não informado: o item não pertence a nenhum lote do arquivo!"));
        return nullptr;
    }
    Lote& lote = lotes_[*i];
    ++lote.itens;
    return &lote;
}

void LotesPagamento::recusaVazios(ExecucaoRemessaPagamento& e)
{
    for (const Lote& l : lotes_)
        if (l.itens == 0)
            e.falha({0, 0, 0, 0,
                     QStringLiteral("O lote %1 (serviço %2, modalidade %3) não tem nenhum item do pagamento: o arquivo não pode levá-lo!")
                         .arg(l.numero).arg(l.finalidade, l.modalidade)});
}

LotesPagamento::Lote& LotesPagamento::doItem(const LinhaArquivo& l)
{
    return lotes_[indice_.value(Chave(l.texto(QStringLiteral("FINALIDADE_DOC")).trimmed(), Modalidade(l)))];
}

LotesPagamento::Lote& LotesPagamento::comecaItem(const LinhaArquivo& l, ExecucaoRemessaPagamento& e)
{
    if (e.itens == 1) e.contadores.ValorTotalPagamento = l.valor(QStringLiteral("VALOR_TOTAL")).toDouble();
    return doItem(l);
}

void LotesPagamento::somaItem(Lote& lote, platform::Currency doLote, platform::Currency bruto, ExecucaoRemessaPagamento& e)
{
    lote.cnab->soma(Centavos(doLote));
    bruto_ += bruto;
    e.contadores.ValorTotalGerado = bruto_.toDouble();
}

RegistrosBanco LotesPagamento::fecha(const LayoutRegistro& trailer, const LayoutRegistro& trailerArquivo, ExecucaoRemessaPagamento& e)
{
    return fecha([&trailer](const Lote&) -> const LayoutRegistro& { return trailer; }, trailerArquivo, e);
}

RegistrosBanco LotesPagamento::fecha(const std::function<const LayoutRegistro&(const Lote&)>& trailer, const LayoutRegistro& trailerArquivo,
                                     ExecucaoRemessaPagamento& e)
{
    for (Lote& l : lotes_) cnab_.fechaLote(*l.cnab, trailer(l), Linha(l));
    LinhaRegistro arquivo;
    const QString quantidade = QString::number(lotes_.size());
    arquivo.coluna = [&quantidade](const QString& c) { return c == u"QTDE_LOTES" ? quantidade : QString(); };
    cnab_.trailerArquivo(trailerArquivo, std::move(arquivo));
    e.contadores.QtdRegistrosArquivo = cnab_.total();
    e.contadores.QtdRegistrosControle = cnab_.registrosControle();
    e.QtdTitulosGerados = cnab_.segmentos();
    return cnab_.registros();
}

void VerificaDarfSimples(const LinhaArquivo& l, ExecucaoRemessaPagamento& e)
{
    if (Modalidade(l) == u"18" && l.valor(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA")).units() <= 0)
        e.falha(l, QStringLiteral("No DARF Simples deve ser informado o valor da receita bruta acumulada!"));
}

LinhaRegistro LinhaItem240(const LinhaArquivo& l, const ExecucaoRemessaPagamento& e, const LotesPagamento::Lote& lote, const ValoresItem& v,
                           platform::Currency sobreReceita, std::function<QString(const QString&)> mais)
{
    const QString numeroLote = LotesPagamento::Numero(lote);
    const QString dataPagamento = e.dataPagamento().toString(Qt::ISODate);
    return l.registro([&l, numeroLote, dataPagamento, v, sobreReceita, mais = std::move(mais)](const QString& c) {
        if (c == u"NUMERO_LOTE") return numeroLote;
        if (c == u"ACRESCIMOS") return TextoValor(v.acrescimos());
        if (c == u"DESCONTOS") return TextoValor(v.descontos());
        if (c == u"VALOR_NOMINAL") return TextoValor(v.titulo());
        if (c == u"DATA_PAGAMENTO") return dataPagamento;
        if (c == u"PERCENTUAL_RECEITA")
            return QString::number(PercentualReceita(sobreReceita, l.valor(QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"))));
        return mais ? mais(c) : QString();
    });
}

LinhaRegistro LotesPagamento::Linha(const Lote& l)
{
    LinhaRegistro r;
    r.coluna = [&l](const QString& c) {
        if (c == u"NUMERO_LOTE") return QString::number(l.numero);
        if (c == u"FINALIDADE_DOC") return l.finalidade;
        if (c == u"MODALIDADE_PAGAMENTO") return l.modalidade;
        if (c == u"VALOR_LOTE") return QString::number(l.cnab ? l.cnab->centavos() : 0);
        if (const auto t = l.totais.find(c); t != l.totais.end()) return TextoCentavos(t->second);
        return QString();
    };
    return r;
}

} // namespace tulva::payments
