// The two string examples: a table of character codes, strcat and strchr.
#include <gtest/gtest.h>

#include <string>

#include "sandbox.h"

namespace {

const FixedScreen kCases[] = {
    {"char_codes", "char_codes",
     // Codes 49 to 122, each entry ending with a tab, all on one line.
     "49=1\t50=2\t51=3\t52=4\t53=5\t54=6\t55=7\t56=8\t57=9\t"
     "58=:\t59=;\t60=<\t61==\t62=>\t63=?\t64=@\t"
     "65=A\t66=B\t67=C\t68=D\t69=E\t70=F\t71=G\t72=H\t73=I\t74=J\t75=K\t76=L\t77=M\t"
     "78=N\t79=O\t80=P\t81=Q\t82=R\t83=S\t84=T\t85=U\t86=V\t87=W\t88=X\t89=Y\t90=Z\t"
     "91=[\t92=\\\t93=]\t94=^\t95=_\t96=`\t"
     "97=a\t98=b\t99=c\t100=d\t101=e\t102=f\t103=g\t104=h\t105=i\t106=j\t107=k\t108=l\t109=m\t"
     "110=n\t111=o\t112=p\t113=q\t114=r\t115=s\t116=t\t117=u\t118=v\t119=w\t120=x\t121=y\t122=z\t"
     "\n"
     "\n\n sAnglaise contient : Je n'ai pas d'accents! \n"},
    {"string_join", "string_join",
     "Mignonne, allons boire si le vin est frais."
     "\n\nResultat de strcat : si le vin est frais."
     "\n\nSous-chaine  a partir de v : \"vin est frais.\""},
};

class FixedOutput : public testing::TestWithParam<FixedScreen> {};

TEST_P(FixedOutput, PrintsExactly)
{
    ExpectFixedScreen(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Programs, FixedOutput, testing::ValuesIn(kCases), TitleName());

}  // namespace
